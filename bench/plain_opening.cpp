// A second yardstick for the start-up measurement: what the opening screen
// shows (the black window, the banner line, the first frame of the title
// figure, the name field, its caption and the disabled start button), built
// with plain Qt widgets in the plainest way, at the same scale as the
// program. No forms layer, no bank, no sound and no helper threads: the time
// the toolkit itself needs to put this screen up.
#include "assets/Assets.h"
#include "platform/ScreenScale.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[])
{
    platform::scaleDesignToScreen(800, 600);
    QApplication app(argc, argv);
    assets::inicializa();

    QWidget janela;
    QPalette fundo = janela.palette();
    fundo.setColor(QPalette::Window, Qt::black);
    fundo.setColor(QPalette::WindowText, Qt::white);
    janela.setPalette(fundo);
    janela.setAutoFillBackground(true);

    const QFont grande(QStringLiteral("Comic Neue"), 20);
    const QFont pequena(QStringLiteral("Comic Neue"), 9);
    QLabel titulo(QStringLiteral("Simuladão para prova de habilitação de Tolvane"), &janela);
    titulo.setFont(grande);
    titulo.move(56, 40);
    QLabel figura(&janela);
    figura.setPixmap(assets::quadroDaAbertura(1));
    figura.move(106, 200);
    QLabel legenda(QStringLiteral("Digite seu nome"), &janela);
    legenda.setFont(pequena);
    legenda.move(216, 560);
    QLineEdit nome(&janela);
    nome.setFont(pequena);
    nome.setGeometry(320, 552, 305, 25);
    QPushButton comecar(QStringLiteral("&Começar"), &janela);
    comecar.setFont(pequena);
    comecar.setGeometry(656, 552, 129, 25);
    comecar.setEnabled(false);

    // Maximised, and the screen's size where no window manager maximises.
    janela.setGeometry(janela.screen()->availableGeometry());
    janela.showMaximized();
    nome.setFocus();
    return app.exec();
}
