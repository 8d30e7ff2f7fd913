#include "Assets.h"

#include "HandPointer.h"

#include <QFont>
#include <QImage>
#include <QGuiApplication>

#include <algorithm>
#include <future>

// A static library's resources must be registered by hand; the macro has to
// be used outside any namespace.
static void registerPictures()
{
    Q_INIT_RESOURCE(imagens);
}

namespace assets {

namespace {

// The picture antecipa() is decoding, and its resource path.
struct Antecipada {
    QString caminho;
    qreal razao = 1.0;
    std::future<QImage> imagem;
};
Antecipada antecipada;

// How much the program is scaled up; 1 when it is not.
qreal escala()
{
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

// On a screen scaled up, the copy painted at twice the size, which stays sharp.
QString copiaDobrada(const QString& caminho, qreal razao)
{
    if (razao > 1.0 && caminho.endsWith(QLatin1String(".png")))
        return caminho.chopped(4) + QStringLiteral("@2x.png");
    return {};
}

// Reads a picture, the copy painted at twice the size brought down to the
// screen's own pixels when the scale lies between 1 and 2: as sharp, drawn
// without scaling, and no larger in memory than what the screen shows. A
// QImage, not QPixmap(path): the toolkit's pixmap cache would keep a second
// copy of every picture for the life of the program.
QImage le(const QString& caminho, bool dobrada, qreal razao)
{
    QImage imagem(caminho);
    if (imagem.isNull() || !dobrada)
        return imagem;
    if (razao < 2.0) {
        const QSize naTela(qRound(imagem.width() * razao / 2.0), qRound(imagem.height() * razao / 2.0));
        imagem = imagem.scaled(naTela, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    imagem.setDevicePixelRatio(std::min(razao, 2.0));
    return imagem;
}

QPixmap carrega(const QString& caminho, bool dobrada, qreal razao)
{
    if (antecipada.imagem.valid() && antecipada.caminho == caminho && antecipada.razao == razao)
        return QPixmap::fromImage(antecipada.imagem.get());
    return QPixmap::fromImage(le(caminho, dobrada, razao));
}

} // namespace

void inicializa()
{
    static const bool registered = [] {
        registerPictures();
        QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
        return true;
    }();
    Q_UNUSED(registered);
}

void antecipa(const QString& caminho)
{
    if (antecipada.imagem.valid())
        return;
    antecipada.razao = escala();
    const QString dobrada = copiaDobrada(caminho, antecipada.razao);
    antecipada.caminho = dobrada.isEmpty() ? caminho : dobrada;
    antecipada.imagem = std::async(std::launch::async, [c = antecipada.caminho, d = !dobrada.isEmpty(), r = antecipada.razao] {
        return le(c, d, r);
    });
}

QPixmap imagem(const QString& nome)
{
    return imagem(nome, escala());
}

QPixmap imagem(const QString& nome, qreal razao)
{
    const QString caminho = QStringLiteral(":/imagens/") + nome;
    if (const QString dobrada = copiaDobrada(caminho, razao); !dobrada.isEmpty()) {
        if (QPixmap dobro = carrega(dobrada, true, razao); !dobro.isNull())
            return dobro;
    }
    return carrega(caminho, false, razao);
}

QPixmap quadroDaAbertura(int numero)
{
    return imagem(QStringLiteral("abertura-%1.png").arg(numero, 2, 10, QLatin1Char('0')));
}

QString quadroAbertura(int numero)
{
    return QStringLiteral(":/imagens/abertura-%1.png").arg(numero, 2, 10, QLatin1Char('0'));
}

QPixmap mao()
{
    return imagem(QStringLiteral("mao.png"));
}

QPoint maoPontoQuente()
{
    return handHotSpot;
}

} // namespace assets
