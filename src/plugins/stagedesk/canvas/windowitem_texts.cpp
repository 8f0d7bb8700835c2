// The texts the property panel shows for a window, and small geometry helpers.
#include "windowitem.h"

#include <QCoreApplication>
#include "windowshaoweffect.h"

#include <QGraphicsEffect>

#include <cmath>
#include <cstdlib>

namespace {

// Inclusive reach to either side of an edge, in the units of the point being tested.
constexpr int kEdgeReach = 10;

QString tr_(const char *text)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
    // translation and returns the source text.
    return QCoreApplication::translate("WindowWidgetTranslate", text);
}

int roundHalfUp(double value)
{
    // Halves go upwards for either sign: 2.5 gives 3 and -2.5 gives -2.
    return int(std::floor(value + 0.5));
}

} // namespace

QString WindowItem::getPosName() const
{
    return tr_(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "Start:"))
           + QStringLiteral("[%1,%2]").arg(roundHalfUp(x())).arg(roundHalfUp(y()));
}

QString WindowItem::getSizeName() const
{
    // Six significant digits, so 1920.5 keeps its fraction.
    return tr_(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "Size:"))
           + QStringLiteral("[%1,%2]").arg(getwidth(), 0, 'g', 6).arg(getheight(), 0, 'g', 6);
}

QString WindowItem::getPriorityName() const
{
    // The stored number counts from 0, the shown one from 1.
    return tr_(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "Priority:")) + QString::number(getPriorityNum() + 1);
}

QString WindowItem::getResolutionName() const
{
    return tr_(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "Resolution:")) + getInputResolution();
}

// Adds up the edges near p: 1 left, 2 top, 4 right, 8 bottom. For size 200x100, p (195,4) gives 4
// + 2 = 6. A window 15 wide can report left and right together.
int WindowItem::getCursorPosition(QSize size, QPoint p)
{
    int edges = 0;
    if (std::abs(p.x()) <= kEdgeReach)
        edges |= 1;
    if (std::abs(p.y()) <= kEdgeReach)
        edges |= 2;
    if (std::abs(p.x() - size.width()) <= kEdgeReach)
        edges |= 4;
    if (std::abs(p.y() - size.height()) <= kEdgeReach)
        edges |= 8;
    return edges;
}

QRect WindowItem::toRectWithoutRound(const QRectF &rect)
{
    // Each part is floored on its own, so -0.5 becomes -1, not 0.
    return QRect(floatToInt(rect.x()), floatToInt(rect.y()), floatToInt(rect.width()), floatToInt(rect.height()));
}

int WindowItem::floatToInt(double value)
{
    return int(std::floor(value));
}

QSize WindowItem::getDeviceSize() const
{
    // The cast gives null both for no parent and for a parent of another kind; either yields a 0x0
    // size.
    auto *parent = dynamic_cast<Programming::IGraphicsItem *>(parentItem());
    return parent ? QSize(roundHalfUp(parent->getwidth()), roundHalfUp(parent->getheight())) : QSize(0, 0);
}

// Qt deletes the effect it replaces: a shadow replaced here is forgotten, not left dangling.
void WindowItem::setShadowEffect(QGraphicsEffect *effect)
{
    if (effect != m_shadowEffect)
        m_shadowEffect = nullptr;
    setGraphicsEffect(effect);
}
