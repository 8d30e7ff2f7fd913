#include "Screen.h"

#include "platform/Units.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

namespace platform::forms {
namespace {

QSize screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(800, 600);
}

} // namespace

int ScreenWidth() { return pixelsToTwips(screenSize().width()); }
int ScreenHeight() { return pixelsToTwips(screenSize().height()); }

QPixmap LoadPicture(const QString& path)
{
    // Through QImage: QPixmap(path) would also keep the picture in the
    // toolkit's pixmap cache after its window has let it go.
    return QPixmap::fromImage(QImage(path));
}

} // namespace platform::forms
