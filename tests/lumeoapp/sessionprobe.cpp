// Lumeo's start behind its runApp seam, driven like an operator, one step at a time: the
// test writes a step into the file "do" of LUMEO_PROBE_DIR; the probe removes it, acts on
// the real widgets and prints "done <step> ..." once the step has taken effect. Steps:
//   Steps on the canvas wait while a take runs or a "please wait" shows, as an operator does.
//   select             a click on the body of the PVW canvas's first window that shows one
//                      (below its title bar, where no other window covers it)
//   state              prints "canvas pvw|pgm <n> <x>,<y>,<w>,<h> ..." (the windows shown),
//                      "devices pvw|pgm <status> ..." (each device's status on the canvas, 2 lost)
//                      and "members pvw|pgm <x>,<y>,<w>,<h> ..." (each device's rectangle, left first)
//                      and "clones pvw|pgm <n>" (the clone windows shown)
//   take | cut         a click on TAKE or CUT
//   take-signal N      a click on TAKE, and signal N raised while the take runs
//   effect TIP S       a click on the centre's effect button, then on the offered effect whose tool
//                      tip is TIP (the pop-up's first), then S typed into the effect speed field and Enter
//   take-rebuild MS    a click on TAKE; once its effect plays on the PGM canvas and MS ms have gone,
//                      a device refresh ends as the controllers report one (the canvases rebuild);
//                      prints "done take-rebuild <ms into the effect> <1 if it still played, else 0>"
//   rename NAME NEW    the pointer over the signal tree's row NAME, a click on its edit button, NEW
//                      typed into the name window and its OK clicked; done once the window has gone
//   inputs             prints "done inputs <row>; <row>..." with the signal tree's rows from the top,
//                      each its names joined by '/'
//   controls           prints "done controls take <0|1> cut <0|1> tbar <0|1> tools <0|1> pgm <0|1> tree <0|1>":
//                      whether TAKE, CUT, the T-bar, the centre's tool bar, its PGM button and the
//                      navigation tree are enabled ("-" for one not there)
//   dialog NAME        the Setting page's tool button NAME pressed; done once its window shows
//   tools NAME|NAME... prints "done tools NAME:<0|1> ...": whether each of the Setting page's
//                      tool buttons is enabled ("-" for one not shown)
//   close-dialog       the window the last "dialog" opened closed by its close button
//   signal N           signal N raised (the program's stop)
//   close-yes          the main window's close, the question answered "Yes"
//   select-device      a click on the device tree's first device
//   drag-input [NAME]  the signal tree's input NAME (or top input) dragged onto the middle of the PVW canvas;
//                      done once the canvas shows one window more
//   drop-input NAME X Y  the same, dropped at the PVW canvas's point X, Y
//   move DX DY         that window dragged by DX, DY screen pixels
//   drag-from X Y TO-X TO-Y  the PVW canvas's window under its point X, Y dragged by its
//                      middle until that point is at TO-X, TO-Y; done once the window moved
//   select-row NAME    a click on the middle of the device tree's row showing NAME
//   join               the device tree's second device dragged onto its first; done once the
//                      PVW canvas shows two devices
//   panel-x V          V typed into the property panel's X field, then Enter
//   choose TEXT        in the window the last "dialog" opened, the shown list box that offers an
//                      entry starting with TEXT stepped to it with the arrow keys
//   lists              prints "done lists <box>; <box>..." with each shown, enabled list box of the
//                      window the last "dialog" opened, as "<current>=<entry>,<entry>..."
//   answer TEXT        once a box over the window shows, a click on its button TEXT; prints
//                      "done answer <the box's texts>"
//   click TEXT         a click on the shown, enabled button reading TEXT (dialogs first)
//   click-tip TIP      a click on the shown, enabled button whose tool tip is TIP
//   click-name NAME    a click on the shown, enabled button whose object name is NAME
//   warnbar            a click on the text of the centre's "Device changed" bar, once it shows;
//                      done once the bar has gone, no canvas shows its device lost and no
//                      "please wait" shows
//   shot NAME          the main window grabbed into LUMEO_PROBE_SHOTS/NAME.png
//   panel              prints "done panel <width> <1 when its pages scroll sideways, else 0>"
//   status             prints "done status <connection text>|<message>" as the status bar shows them
//   tree               a click on the Device tab, then prints "done tree <row>; <row>..." with the device
//                      tree's rows from the top, each "<its names, by '/'>:on|off" (its dot; without one "-")
//   preset-button CAPTION  in the open preset dialog, a click on the function button reading
//                      CAPTION ("Scene Out", "Clear All")
//   folder PATH        once a folder chooser shows, PATH put into its name field and Return;
//                      done once it has gone
//   presets            prints "done presets <0|1> <0|1> ..." for the open preset dialog's tiles
//                      in their order: 1 for a tile drawn as holding a preset
//   tile N             a click on the open preset dialog's tile N (from 0, in their order)
//   tile-menu N ENTRY  the open preset dialog's tile N right-clicked, ENTRY ("Save", "Clear")
//                      picked in its menu by the keyboard; done once the menu has gone
//   clone-choice TEXT  the property panel's Advance page opened for the selected window, its
//                      clone list opened by a click and TEXT ("Clone", "Close") picked in it by
//                      the keyboard
#include <ideviceitem.h>
#include <renameframe.h>
#include <resultmodel.h>
#include <runapp.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QDrag>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGraphicsItemGroup>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QMenu>
#include <QLineEdit>
#include <QToolButton>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <algorithm>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

constexpr int kWindowItem = QGraphicsItem::UserType + 3;
constexpr int kCopyCloneItem = QGraphicsItem::UserType + 9;
constexpr int kMirrorCloneItem = QGraphicsItem::UserType + 10;

void say(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// The canvas of the container titled `title` ("PVW" or "PGM").
QGraphicsView *canvas(const QString &title)
{
    for (QWidget *w : QApplication::allWidgets()) {
        auto *view = qobject_cast<QGraphicsView *>(w);
        if (!view || !view->scene())
            continue;
        for (QWidget *up = view->parentWidget(); up; up = up->parentWidget()) {
            if (!up->inherits("ContainerWidget"))
                continue;
            for (QLabel *label : up->findChildren<QLabel *>())
                if (label->property("isContainTitle").toBool() && label->text() == title)
                    return view;
            break;
        }
    }
    return nullptr;
}

QList<QGraphicsItem *> windowsOn(QGraphicsView *view)
{
    QList<QGraphicsItem *> out;
    for (QGraphicsItem *item : view ? view->scene()->items(Qt::AscendingOrder) : QList<QGraphicsItem *>())
        if (item->type() == kWindowItem && item->isVisible())
            out << item;
    return out;
}

// Where an operator grips a window: a point of its body that no other window covers,
// below its title bar (whose buttons close, lock or resize it). Null where none shows.
QPoint bodyPoint(QGraphicsView *view, QGraphicsItem *window)
{
    const QRect shown = view->mapFromScene(window->sceneBoundingRect()).boundingRect();
    static const double fractions[] = {0.5, 0.7, 0.3, 0.85, 0.15};
    for (double fy : fractions) {
        for (double fx : fractions) {
            const QPoint at(shown.left() + int(shown.width() * fx), shown.top() + int(shown.height() * fy));
            if (at.y() < shown.top() + 40 || !view->viewport()->rect().contains(at))
                continue;
            for (QGraphicsItem *item : view->items(at)) {
                QGraphicsItem *top = item;
                while (top && top->type() != kWindowItem)
                    top = top->parentItem();
                if (!top || !top->isVisible())
                    continue;
                if (top == window)
                    return at;
                break;
            }
        }
    }
    return {};
}

// The canvas's first window (in stacking order, lowest first) that shows a part to grip.
QGraphicsItem *grippableWindow(QGraphicsView *view, QPoint *at)
{
    for (QGraphicsItem *w : windowsOn(view)) {
        *at = bodyPoint(view, w);
        if (!at->isNull())
            return w;
    }
    return nullptr;
}

QString describe(const QString &title)
{
    const QList<QGraphicsItem *> windows = windowsOn(canvas(title));
    QString line = QStringLiteral("canvas %1 %2").arg(title.toLower()).arg(windows.size());
    for (QGraphicsItem *w : windows) {
        // The bounds reach a margin beyond the window on each side.
        const QRectF r = w->boundingRect();
        line += QStringLiteral(" %1,%2,%3,%4%5")
                    .arg(qRound(w->pos().x()))
                    .arg(qRound(w->pos().y()))
                    .arg(qRound(r.width() + 2 * r.left()))
                    .arg(qRound(r.height() + 2 * r.top()))
                    .arg(w->isSelected() ? QStringLiteral("*") : QString());
    }
    return line;
}

QString deviceStates(const QString &title)
{
    QString line = QStringLiteral("devices %1").arg(title.toLower());
    QGraphicsView *view = canvas(title);
    for (QGraphicsItem *item : view ? view->scene()->items(Qt::AscendingOrder) : QList<QGraphicsItem *>())
        if (auto *device = dynamic_cast<Programming::IDeviceItem *>(item))
            line += QStringLiteral(" %1").arg(int(device->getDeviceStatus()));
    return line;
}

// The devices' rectangles on a canvas, left first.
QString memberRects(const QString &title)
{
    QList<QRectF> rects;
    QGraphicsView *view = canvas(title);
    for (QGraphicsItem *item : view ? view->scene()->items() : QList<QGraphicsItem *>())
        if (dynamic_cast<Programming::IDeviceItem *>(item))
            rects << QRectF(item->scenePos(), QSizeF(static_cast<Programming::IGraphicsItem *>(item)->getwidth(),
                                                     static_cast<Programming::IGraphicsItem *>(item)->getheight()));
    std::sort(rects.begin(), rects.end(), [](const QRectF &a, const QRectF &b) { return a.x() < b.x(); });
    QString line = QStringLiteral("members %1").arg(title.toLower());
    for (const QRectF &r : rects)
        line += QStringLiteral(" %1,%2,%3,%4").arg(qRound(r.x())).arg(qRound(r.y())).arg(qRound(r.width())).arg(qRound(r.height()));
    return line;
}

QString cloneCount(const QString &title)
{
    int n = 0;
    QGraphicsView *view = canvas(title);
    for (QGraphicsItem *item : view ? view->scene()->items() : QList<QGraphicsItem *>())
        n += (item->type() == kCopyCloneItem || item->type() == kMirrorCloneItem) && item->isVisible();
    return QStringLiteral("clones %1 %2").arg(title.toLower()).arg(n);
}

int deviceCount(const QString &title)
{
    QGraphicsView *view = canvas(title);
    int n = 0;
    for (QGraphicsItem *item : view ? view->scene()->items() : QList<QGraphicsItem *>())
        n += dynamic_cast<Programming::IDeviceItem *>(item) ? 1 : 0;
    return n;
}

// The device tree's header rows (devices and groups) that show, top first.
QList<QWidget *> rootRows()
{
    QList<QWidget *> rows;
    for (QWidget *w : QApplication::allWidgets())
        if (QLatin1String(w->metaObject()->className()) == QLatin1String("RootItem") && w->isVisible())
            rows << w;
    std::sort(rows.begin(), rows.end(),
              [](QWidget *a, QWidget *b) { return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y(); });
    return rows;
}

// Whether both canvases show their devices, none of them lost.
bool devicesShown()
{
    for (const QString &title : {QStringLiteral("PVW"), QStringLiteral("PGM")}) {
        QGraphicsView *view = canvas(title);
        int shown = 0;
        for (QGraphicsItem *item : view ? view->scene()->items() : QList<QGraphicsItem *>()) {
            if (auto *device = dynamic_cast<Programming::IDeviceItem *>(item)) {
                if (device->getDeviceStatus() == Programming::IDeviceItem::StatusLost)
                    return false;
                ++shown;
            }
        }
        if (!shown)
            return false;
    }
    return true;
}

// The centre's "Device changed" bar while it shows.
QWidget *warnBar()
{
    for (QWidget *w : QApplication::allWidgets())
        if (w->inherits("HWChangedWarnWidget") && w->isVisible())
            return w;
    return nullptr;
}

QAbstractButton *centreButton(const QString &text)
{
    for (QWidget *w : QApplication::allWidgets()) {
        auto *b = qobject_cast<QAbstractButton *>(w);
        if (b && b->isEnabled() && b->property("isTAKEOrCUT").toBool() && b->text() == text)
            return b;
    }
    return nullptr;
}

// The program's "please wait" window, while it shows.
bool progressShown()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("Dialog_Processing"))
            return true;
    return false;
}

// A window write is awaited while the busy cursor shows: the canvas takes no edit meanwhile.
bool windowWriteAwaited()
{
    const QCursor *cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::BusyCursor;
}

// A take or cut runs while its buttons are off.
bool transitionRunning()
{
    for (QWidget *w : QApplication::allWidgets()) {
        auto *b = qobject_cast<QAbstractButton *>(w);
        if (b && b->isVisible() && b->property("isTAKEOrCUT").toBool() && !b->isEnabled())
            return true;
    }
    return false;
}

QPushButton *toolButton(const QString &name)
{
    for (QWidget *w : QApplication::allWidgets()) {
        auto *b = qobject_cast<QPushButton *>(w);
        if (b && b->property("CustomToolButton").toBool() && b->objectName() == name && b->isVisible())
            return b;
    }
    return nullptr;
}

void press(QPushButton *host)
{
    QWidget *target = host;
    for (QWidget *child : host->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->inherits("CustomToolButton") && child->isVisible())
            target = child;
    const QPoint centre = target->rect().center();
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, centre);
}

// The open preset dialog, and its tiles in their order (rows from the top, left first).
QWidget *presetDialogShown()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("presetDialog"))
            return w;
    return nullptr;
}

QList<QWidget *> presetTiles(QWidget *dialog)
{
    QList<QWidget *> tiles;
    for (QWidget *tile : dialog ? dialog->findChildren<QWidget *>() : QList<QWidget *>())
        if (tile->inherits("PresetDataFrame") && tile->isVisibleTo(dialog))
            tiles << tile;
    std::sort(tiles.begin(), tiles.end(), [dialog](QWidget *a, QWidget *b) {
        const QPoint pa = a->mapTo(dialog, QPoint()), pb = b->mapTo(dialog, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return tiles;
}

// Whether a tile is drawn as holding a preset: its bar takes the look of a used tile.
bool tileHoldsPreset(QWidget *tile)
{
    for (QLabel *bar : tile->findChildren<QLabel *>())
        if (bar->property("isSelectPreset").toString() == QLatin1String("normal"))
            return true;
    return false;
}

QMainWindow *mainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("LumeoCore::Internal::MainWindow"))
            return qobject_cast<QMainWindow *>(w);
    return nullptr;
}

QSet<QWidget *> shownWindows()
{
    QSet<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMainWindow *>(w) && w->width() > 20 && w->height() > 20
            && w->windowType() != Qt::ToolTip && !w->inherits("QMenu") && !w->inherits("QComboBoxPrivateContainer"))
            out.insert(w);
    return out;
}


// Every shown, enabled button, those of the windows over the main window first.
QList<QAbstractButton *> shownButtons()
{
    QList<QAbstractButton *> over, main;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (QAbstractButton *b : top->findChildren<QAbstractButton *>())
            if (b->isVisible() && b->isEnabled())
                (qobject_cast<QMainWindow *>(top) ? main : over) << b;
    }
    return over + main;
}

// The first row of the signal tree that shows `name` (any, without a name).
QWidget *signalRow(const QString &name)
{
    // The top row, not the first of the widget set, whose order changes from run to run.
    QWidget *top = nullptr;
    for (QWidget *w : QApplication::allWidgets()) {
        if (QLatin1String(w->metaObject()->className()) != QLatin1String("SecondItem") || !w->isVisible())
            continue;
        if (name.isEmpty()) {
            if (!top || w->mapToGlobal(QPoint()).y() < top->mapToGlobal(QPoint()).y())
                top = w;
            continue;
        }
        for (QLabel *label : w->findChildren<QLabel *>())
            if (label->text() == name)
                return w;
    }
    return top;
}


// Whether a take's effect plays on the PGM canvas: its windows are held in an effect group.
bool effectPlays()
{
    QGraphicsView *view = canvas(QStringLiteral("PGM"));
    for (QGraphicsItem *item : view ? view->scene()->items() : QList<QGraphicsItem *>())
        if (dynamic_cast<QGraphicsItemGroup *>(item) && !item->childItems().isEmpty())
            return true;
    return false;
}

QAbstractButton *centreButtonAnyState(const QString &text)
{
    for (QWidget *w : QApplication::allWidgets()) {
        auto *b = qobject_cast<QAbstractButton *>(w);
        if (b && b->isVisible() && b->property("isTAKEOrCUT").toBool() && b->text() == text)
            return b;
    }
    return nullptr;
}

class Session : public QObject
{
public:
    Session(const QString &folder, QObject *parent) : QObject(parent), m_folder(folder)
    {
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &Session::tick);
        timer->start(100);
    }

private:
    void tick()
    {
        // A finished wait may leave the next one of its step in m_then.
        if (m_waiting && m_waiting()) {
            m_waiting = std::move(m_then);
            m_then = nullptr;
        }
        answerQuestion();
        if (m_waiting)
            return;
        QFile file(QDir(m_folder).filePath(QStringLiteral("do")));
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QString text = QString::fromUtf8(file.readAll()).trimmed();
        file.close();
        // A file still being written is read again at the next tick.
        if (text.isEmpty())
            return;
        const QStringList words = text.split(QLatin1Char(' '));
        // As an operator waits for a take or cut to end before touching the canvas again
        // (the canvases and the tool bar are off while it runs).
        static const QSet<QString> onTheCanvas{"select",    "move",      "drag-input", "drop-input",
                                               "drag-from", "panel-x",   "click-name", "click-tip",
                                               "tile",      "preset-button", "tile-menu", "clone-choice"};
        if (onTheCanvas.contains(words.value(0)) && transitionRunning() && ++m_settleWaits < 150)
            return;
        // Nor does an operator act while the busy cursor says a window write is awaited: the
        // window's editing widgets take nothing meanwhile. Looking is always possible.
        static const QSet<QString> looking{"state", "status", "awaited", "progress", "shot", "panel", "tree", "inputs", "controls", "tools", "signal"};
        if (!looking.contains(words.value(0)) && windowWriteAwaited() && ++m_settleWaits < 900)
            return;
        // Nor does an operator reach past a "please wait" over the window (a modal window
        // takes every mouse event): the step waits until the program is done with it.
        if (onTheCanvas.contains(words.value(0)) && progressShown() && ++m_settleWaits < 900)
            return;
        if (m_settleWaits > 0)
            say(QStringLiteral("%1 waited %2 ms for the window").arg(words.value(0)).arg(m_settleWaits * 100));
        m_settleWaits = 0;
        file.remove();
        act(words.value(0), words.mid(1));
    }

    // The close question's "Yes", while a close asked for one.
    void answerQuestion()
    {
        if (!m_answerYes)
            return;
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        for (QAbstractButton *b : modal->findChildren<QAbstractButton *>()) {
            if (b->isVisible() && b->text() == QLatin1String("Yes")) {
                m_answerYes = false;
                say(QStringLiteral("answered Yes"));
                b->click();
                return;
            }
        }
    }

    void act(const QString &step, const QStringList &args)
    {
        if (step == QLatin1String("state")) {
            say(describe(QStringLiteral("PVW")));
            say(describe(QStringLiteral("PGM")));
            say(deviceStates(QStringLiteral("PVW")));
            say(deviceStates(QStringLiteral("PGM")));
            say(memberRects(QStringLiteral("PVW")));
            say(memberRects(QStringLiteral("PGM")));
            say(cloneCount(QStringLiteral("PVW")));
            say(cloneCount(QStringLiteral("PGM")));
            say(QStringLiteral("done state"));
        } else if (step == QLatin1String("select")) {
            QGraphicsView *view = canvas(QStringLiteral("PVW"));
            const QList<QGraphicsItem *> windows = windowsOn(view);
            if (windows.isEmpty()) {
                say(QStringLiteral("done select none"));
                return;
            }
            QPoint at;
            if (!grippableWindow(view, &at)) {
                say(QStringLiteral("done select no-window-shows-its-body"));
                return;
            }
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            int polls = 0;
            m_waiting = [at, polls]() mutable {
                QGraphicsView *view = canvas(QStringLiteral("PVW"));
                int selected = 0;
                for (QGraphicsItem *w : windowsOn(view))
                    selected += w->isSelected();
                if (!selected && ++polls < 100)
                    return false;
                say(selected ? QStringLiteral("done select %1").arg(selected)
                             : QStringLiteral("done select no-selection after a click at %1,%2; %3")
                                   .arg(at.x()).arg(at.y()).arg(describe(QStringLiteral("PVW"))));
                return true;
            };
        } else if (step == QLatin1String("take") || step == QLatin1String("cut")) {
            // The buttons come back once the transition before has ended.
            int polls = 0;
            m_waiting = [step, polls]() mutable {
                QAbstractButton *b = centreButton(step.toUpper());
                if (!b && ++polls < 150)
                    return false;
                if (!b) {
                    say(QStringLiteral("done %1 no-button").arg(step));
                    return true;
                }
                QPointer<QAbstractButton> target(b);
                QTimer::singleShot(0, b, [target, step] {
                    if (target)
                        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
                    say(QStringLiteral("done %1").arg(step));
                });
                return true;
            };
        } else if (step == QLatin1String("effect")) {
            QAbstractButton *button = nullptr;
            for (QWidget *w : QApplication::allWidgets()) {
                auto *b = qobject_cast<QToolButton *>(w);
                if (b && b->isVisible() && b->isEnabled() && b->property("programToolbutton").toBool() && b->menu())
                    button = b;
            }
            if (!button) {
                say(QStringLiteral("done effect no-button"));
                return;
            }
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            // The tip may have words ("Fade In and Out"); the speed comes last.
            const QString tip = args.mid(0, args.size() - 1).join(QLatin1Char(' '));
            const QString seconds = args.value(args.size() - 1);
            int polls = 0;
            m_waiting = [tip, seconds, polls]() mutable {
                QAbstractButton *choice = nullptr;
                for (QAbstractButton *b : shownButtons())
                    if (!choice && b->toolTip() == tip)
                        choice = b;
                if (!choice && ++polls < 100)
                    return false;
                if (!choice) {
                    QStringList tips;
                    for (QAbstractButton *b : shownButtons())
                        if (!b->toolTip().isEmpty())
                            tips << b->toolTip();
                    say(QStringLiteral("done effect no-choice %1 (offered: %2)").arg(tip, tips.join(QLatin1Char('|'))));
                    return true;
                }
                QTest::mouseClick(choice, Qt::LeftButton, {}, choice->rect().center());
                QDoubleSpinBox *field = nullptr;
                for (QWidget *w : QApplication::allWidgets())
                    if (auto *box = qobject_cast<QDoubleSpinBox *>(w); box && box->property("isCenter").toBool() && box->isVisible())
                        field = box;
                if (!field || !field->isEnabled()) {
                    say(QStringLiteral("done effect no-speed-field"));
                    return true;
                }
                field->setFocus();
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(field, seconds);
                QTest::keyClick(field, Qt::Key_Return);
                say(QStringLiteral("done effect %1 %2").arg(tip, field->text().trimmed()));
                return true;
            };
        } else if (step == QLatin1String("take-rebuild")) {
            const int after = args.value(0).toInt();
            int polls = 0;
            m_waiting = [this, after, polls]() mutable {
                QAbstractButton *b = centreButton(QStringLiteral("TAKE"));
                if (!b && ++polls < 150)
                    return false;
                if (!b) {
                    say(QStringLiteral("done take-rebuild no-button"));
                    return true;
                }
                auto clock = std::make_shared<QElapsedTimer>();
                QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
                clock->start();
                int waits = 0;
                m_then = [clock, after, waits]() mutable {
                    const bool plays = effectPlays();
                    if ((!plays || clock->elapsed() < after) && ++waits < 50)
                        return false;
                    const qint64 at = clock->elapsed();
                    // The end of a refresh as the controllers report it: the navigation
                    // relays it and the centre rebuilds both canvases.
                    StateModel::ResultModel::getInstance()->on_notifyRefreshResult(true);
                    say(QStringLiteral("done take-rebuild %1 %2").arg(at).arg(plays ? 1 : 0));
                    return true;
                };
                return true;
            };
        } else if (step == QLatin1String("rename")) {
            QWidget *row = args.size() == 2 ? signalRow(args.at(0)) : nullptr;
            if (!row || QLatin1String(row->metaObject()->className()) != QLatin1String("SecondItem")) {
                say(QStringLiteral("done rename no-row"));
                return;
            }
            // The edit button shows while the pointer is over the row.
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(row, &enter);
            QAbstractButton *edit = nullptr;
            for (QAbstractButton *b : row->findChildren<QAbstractButton *>())
                if (b->property("isEditBtn").toBool() && b->isVisible() && b->isEnabled())
                    edit = b;
            if (!edit) {
                say(QStringLiteral("done rename no-edit-button"));
                return;
            }
            QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
            // The pointer leaves the row again, so its edit button goes as it does for the operator.
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(row, &leave);
            const QString name = args.at(1);
            int polls = 0;
            m_waiting = [this, name, polls]() mutable {
                RenameFrame *frame = nullptr;
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *f = qobject_cast<RenameFrame *>(w); f && f->isVisible())
                        frame = f;
                if (!frame && ++polls < 100)
                    return false;
                if (!frame) {
                    say(QStringLiteral("done rename no-window"));
                    return true;
                }
                QLineEdit *editor = frame->findChild<QLineEdit *>();
                if (!editor) {
                    say(QStringLiteral("done rename no-editor"));
                    return true;
                }
                editor->setFocus();
                QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(editor, name);
                QPointer<RenameFrame> window(frame);
                QPointer<QPushButton> ok(frame->okButton());
                QTimer::singleShot(0, frame, [ok] {
                    if (ok)
                        QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
                });
                int waits = 0;
                m_then = [window, waits]() mutable {
                    if (window && window->isVisible() && ++waits < 100)
                        return false;
                    say(waits < 100 ? QStringLiteral("done rename") : QStringLiteral("done rename no-close"));
                    return true;
                };
                return true;
            };
        } else if (step == QLatin1String("inputs")) {
            QList<QWidget *> rows;
            for (QWidget *w : QApplication::allWidgets())
                if (QLatin1String(w->metaObject()->className()) == QLatin1String("SecondItem") && w->isVisible())
                    rows << w;
            std::sort(rows.begin(), rows.end(),
                      [](QWidget *a, QWidget *b) { return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y(); });
            QStringList shown;
            for (QWidget *row : rows) {
                QStringList names;
                for (QLabel *label : row->findChildren<QLabel *>())
                    if (label->isVisible() && !label->text().isEmpty())
                        names << label->text();
                shown << names.join(QLatin1Char('/'));
            }
            say(QStringLiteral("done inputs ") + shown.join(QStringLiteral("; ")));
        } else if (step == QLatin1String("controls")) {
            QAbstractButton *take = centreButtonAnyState(QStringLiteral("TAKE"));
            QAbstractButton *cut = centreButtonAnyState(QStringLiteral("CUT"));
            QWidget *tbar = nullptr, *tools = nullptr, *pgm = nullptr, *tree = nullptr;
            for (QWidget *w : QApplication::allWidgets()) {
                tbar = w->inherits("takeLevelSlider") ? w : tbar;
                tools = w->objectName() == QLatin1String("CenterToolWidget") ? w : tools;
                auto *b = qobject_cast<QPushButton *>(w);
                pgm = b && b->text() == QLatin1String("PGM") ? w : pgm;
                tree = w->inherits("Navigation::NavigationFrame") ? w : tree;
            }
            // "-" for a control the window does not have; a hidden one is told as it stands.
            auto on = [](QWidget *w) { return !w ? QStringLiteral("-") : w->isEnabled() ? QStringLiteral("1") : QStringLiteral("0"); };
            say(QStringLiteral("done controls take %1 cut %2 tbar %3 tools %4 pgm %5 tree %6")
                    .arg(on(take), on(cut), on(tbar), on(tools), on(pgm), on(tree)));
        } else if (step == QLatin1String("take-signal")) {
            QAbstractButton *b = centreButton(QStringLiteral("TAKE"));
            const int sig = args.value(0).toInt();
            if (!b) {
                say(QStringLiteral("done take-signal no-button"));
                return;
            }
            // Raised from inside the take's click, once its transition runs.
            QTimer::singleShot(0, b, [b, sig] {
                QTimer::singleShot(300, [sig] {
                    say(QStringLiteral("signal %1 during the take").arg(sig));
                    ::kill(::getpid(), sig);
                });
                b->click();
                say(QStringLiteral("done take-signal"));
            });
        } else if (step == QLatin1String("tools")) {
            // Apart by '|': a tool's name may have words ("Sync mode").
            QStringList seen;
            for (const QString &name : args.join(QLatin1Char(' ')).split(QLatin1Char('|'))) {
                QPushButton *host = toolButton(name);
                seen << name + QLatin1Char(':')
                            + (!host ? QStringLiteral("-") : host->isEnabled() ? QStringLiteral("1") : QStringLiteral("0"));
            }
            say(QStringLiteral("done tools ") + seen.join(QLatin1Char(' ')));
        } else if (step == QLatin1String("dialog")) {
            // A tool's name may have words ("Restore factory").
            QPushButton *host = toolButton(args.join(QLatin1Char(' ')));
            if (!host) {
                say(QStringLiteral("done dialog no-button"));
                return;
            }
            const QSet<QWidget *> before = shownWindows();
            QPointer<QPushButton> target(host);
            QTimer::singleShot(0, host, [target] {
                if (target)
                    press(target);
            });
            const QString name = args.join(QLatin1Char(' '));
            m_waiting = [this, before, name] {
                for (QWidget *w : shownWindows()) {
                    // A "please wait" that shows meanwhile is not the window the button opens.
                    if (!before.contains(w) && !w->inherits("Dialog_Processing")) {
                        m_dialog = w;
                        QStringList texts;
                        for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
                            if (b->isVisible() && !b->text().isEmpty())
                                texts << b->text();
                        say(QStringLiteral("done dialog %1 %2 buttons: %3")
                                .arg(name, QString::fromLatin1(w->metaObject()->className()), texts.join(QLatin1Char('|'))));
                        return true;
                    }
                }
                return false;
            };
        } else if (step == QLatin1String("close-dialog")) {
            if (!m_dialog) {
                say(QStringLiteral("done close-dialog none"));
                return;
            }
            QPointer<QWidget> dialog = m_dialog;
            QTimer::singleShot(0, dialog, [dialog] {
                if (auto *d = qobject_cast<QDialog *>(dialog.data()))
                    d->reject();
                else if (dialog)
                    dialog->close();
            });
            m_waiting = [dialog] {
                if (dialog && dialog->isVisible())
                    return false;
                say(QStringLiteral("done close-dialog"));
                return true;
            };
        } else if (step == QLatin1String("signal")) {
            say(QStringLiteral("done signal"));
            ::kill(::getpid(), args.value(0).toInt());
        } else if (step == QLatin1String("close-yes")) {
            QMainWindow *main = mainWindow();
            if (!main) {
                say(QStringLiteral("done close-yes no-window"));
                return;
            }
            m_answerYes = true;
            QTimer::singleShot(0, main, [main] { main->close(); });
            say(QStringLiteral("done close-yes"));
        } else if (step == QLatin1String("select-device")) {
            for (QWidget *w : QApplication::allWidgets()) {
                if (QLatin1String(w->metaObject()->className()) == QLatin1String("RootItem") && w->isVisible()) {
                    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(40, w->height() / 2));
                    say(QStringLiteral("done select-device"));
                    return;
                }
            }
            say(QStringLiteral("done select-device no-device"));
        } else if (step == QLatin1String("drag-input")) {
            dragInput(args.value(0));
        } else if (step == QLatin1String("drop-input")) {
            const QPointF at(args.value(1).toDouble(), args.value(2).toDouble());
            dragInput(args.value(0), &at);
        } else if (step == QLatin1String("select-row")) {
            for (QWidget *row : rootRows()) {
                for (QLabel *label : row->findChildren<QLabel *>()) {
                    if (label->text() == args.join(QLatin1Char(' '))) {
                        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, row->height() / 2));
                        say(QStringLiteral("done select-row"));
                        return;
                    }
                }
            }
            say(QStringLiteral("done select-row no-row"));
        } else if (step == QLatin1String("join")) {
            join();
        } else if (step == QLatin1String("drag-from")) {
            QGraphicsView *view = canvas(QStringLiteral("PVW"));
            const QPointF from(args.value(0).toDouble(), args.value(1).toDouble());
            const QPointF to(args.value(2).toDouble(), args.value(3).toDouble());
            QGraphicsItem *item = nullptr;
            for (QGraphicsItem *w : windowsOn(view))
                if (w->sceneBoundingRect().contains(from))
                    item = w;
            if (!item) {
                say(QStringLiteral("done drag-from none"));
                return;
            }
            const QPointF before = item->scenePos();
            QWidget *viewport = view->viewport();
            const QPoint grip = view->mapFromScene(from);
            const QPoint by = view->mapFromScene(to) - grip;
            QTest::mousePress(viewport, Qt::LeftButton, {}, grip);
            for (int i = 1; i <= 8; ++i) {
                QMouseEvent move(QEvent::MouseMove, grip + by * i / 8, viewport->mapToGlobal(grip + by * i / 8), Qt::NoButton,
                                 Qt::LeftButton, {});
                QApplication::sendEvent(viewport, &move);
            }
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, grip + by);
            QPointer<QGraphicsObject> moved(item->toGraphicsObject());
            int polls = 0;
            m_waiting = [moved, before, polls]() mutable {
                if ((!moved || moved->scenePos() == before) && ++polls < 100)
                    return false;
                say(polls < 100 ? QStringLiteral("done drag-from") : QStringLiteral("done drag-from no-change"));
                return true;
            };
        } else if (step == QLatin1String("move")) {
            QGraphicsView *view = canvas(QStringLiteral("PVW"));
            const QList<QGraphicsItem *> windows = windowsOn(view);
            if (windows.isEmpty()) {
                say(QStringLiteral("done move none"));
                return;
            }
            QPoint grip;
            QGraphicsItem *item = grippableWindow(view, &grip);
            if (!item) {
                say(QStringLiteral("done move no-window-shows-its-body"));
                return;
            }
            const QPointF before = item->pos();
            const QPoint by(args.value(0).toInt(), args.value(1).toInt());
            QWidget *viewport = view->viewport();
            QTest::mousePress(viewport, Qt::LeftButton, {}, grip);
            for (int i = 1; i <= 4; ++i) {
                QMouseEvent move(QEvent::MouseMove, grip + by * i / 4, viewport->mapToGlobal(grip + by * i / 4), Qt::NoButton,
                                 Qt::LeftButton, {});
                QApplication::sendEvent(viewport, &move);
            }
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, grip + by);
            // Moved by the drag itself: done at once, before a refusal takes it back.
            if (item->pos() != before) {
                say(QStringLiteral("done move"));
                return;
            }
            int polls = 0;
            m_waiting = [item, before, polls]() mutable {
                const bool there = windowsOn(canvas(QStringLiteral("PVW"))).contains(item);
                if ((!there || item->pos() == before) && ++polls < 100)
                    return false;
                say(polls < 100 ? QStringLiteral("done move") : QStringLiteral("done move no-change"));
                return true;
            };
        } else if (step == QLatin1String("panel-x")) {
            // The window group's X field, showing the selected window's X (the cut and mask
            // groups may show the same number).
            QString x;
            for (QGraphicsItem *w : windowsOn(canvas(QStringLiteral("PVW"))))
                if (w->isSelected())
                    x = QString::number(qRound(w->pos().x()));
            QAbstractSpinBox *box = nullptr;
            for (QWidget *w : QApplication::allWidgets()) {
                if (!w->inherits("GatherWidget") || !w->isVisible() || w->objectName() != QLatin1String("WindowRectEditor"))
                    continue;
                bool inPanel = false;
                for (QWidget *up = w; up && !inPanel; up = up->parentWidget())
                    inPanel = up->inherits("LayoutPropertyWidget");
                const QList<QAbstractSpinBox *> boxes = w->findChildren<QAbstractSpinBox *>();
                if (inPanel && !boxes.isEmpty() && boxes.first()->isEnabled() && boxes.first()->text() == x) {
                    box = boxes.first();
                    break;
                }
            }
            if (!box) {
                say(QStringLiteral("done panel-x no-field"));
                return;
            }
            box->setFocus();
            QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(10, box->height() / 2));
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, args.value(0));
            QTest::keyClick(box, Qt::Key_Return);
            say(QStringLiteral("done panel-x %1").arg(box->text()));
        } else if (step == QLatin1String("answer")) {
            const QString want = args.join(QLatin1Char(' '));
            int polls = 0;
            m_waiting = [want, polls]() mutable {
                QWidget *modal = QApplication::activeModalWidget();
                QAbstractButton *button = nullptr;
                for (QAbstractButton *b : modal ? modal->findChildren<QAbstractButton *>() : QList<QAbstractButton *>())
                    if (b->isVisible() && b->isEnabled() && b->text() == want)
                        button = b;
                if (!button && ++polls < 300)
                    return false;
                if (!button) {
                    say(QStringLiteral("done answer no-box %1").arg(want));
                    return true;
                }
                QStringList texts;
                for (QLabel *label : modal->findChildren<QLabel *>())
                    if (label->isVisible() && !label->text().isEmpty())
                        texts << label->text();
                QPointer<QAbstractButton> target(button);
                QTimer::singleShot(0, button, [target] {
                    if (target)
                        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
                });
                say(QStringLiteral("done answer %1").arg(texts.join(QLatin1Char('|'))));
                return true;
            };
        } else if (step == QLatin1String("lists")) {
            QStringList boxes;
            for (QComboBox *b : m_dialog ? m_dialog->findChildren<QComboBox *>() : QList<QComboBox *>()) {
                if (!b->isVisible() || !b->isEnabled())
                    continue;
                QStringList entries;
                for (int i = 0; i < b->count(); ++i)
                    entries << b->itemText(i);
                boxes << b->currentText() + QLatin1Char('=') + entries.join(QLatin1Char(','));
            }
            say(QStringLiteral("done lists ") + boxes.join(QStringLiteral("; ")));
        } else if (step == QLatin1String("choose")) {
            const QString want = args.join(QLatin1Char(' '));
            QComboBox *box = nullptr;
            int index = -1;
            for (QComboBox *b : m_dialog ? m_dialog->findChildren<QComboBox *>() : QList<QComboBox *>()) {
                if (!b->isVisible() || !b->isEnabled())
                    continue;
                for (int i = 0; i < b->count() && index < 0; ++i)
                    if (b->itemText(i).startsWith(want))
                        index = i;
                if (index >= 0) {
                    box = b;
                    break;
                }
            }
            if (!box) {
                say(QStringLiteral("done choose no-entry %1").arg(want));
                return;
            }
            box->setFocus();
            for (int tries = box->count(); box->currentIndex() != index && tries > 0; --tries)
                QTest::keyClick(box, box->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
            say(QStringLiteral("done choose %1").arg(box->currentText()));
        } else if (step == QLatin1String("click") || step == QLatin1String("click-tip")
                   || step == QLatin1String("click-name")) {
            const QString want = args.join(QLatin1Char(' '));
            for (QAbstractButton *b : shownButtons()) {
                const QString seen = step == QLatin1String("click") ? b->text()
                                     : step == QLatin1String("click-tip") ? b->toolTip()
                                                                         : b->objectName();
                if (seen != want)
                    continue;
                QPointer<QAbstractButton> target(b);
                QTimer::singleShot(0, b, [target] {
                    if (target)
                        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
                });
                say(QStringLiteral("done %1 %2").arg(step, want));
                return;
            }
            say(QStringLiteral("done %1 no-button %2").arg(step, want));
        } else if (step == QLatin1String("warnbar")) {
            // The bar shows a moment after the device is listed again; its text is the link.
            int polls = 0;
            m_waiting = [this, polls]() mutable {
                QWidget *bar = warnBar();
                QLabel *text = nullptr;
                for (QLabel *label : bar ? bar->findChildren<QLabel *>() : QList<QLabel *>())
                    if (!label->text().isEmpty() && label->isVisible())
                        text = label;
                if (!text && ++polls < 300)
                    return false;
                if (!text) {
                    say(QStringLiteral("done warnbar no-bar"));
                    return true;
                }
                say(QStringLiteral("warn bar reads \"%1\"").arg(text->text()));
                QPointer<QLabel> target(text);
                QTimer::singleShot(0, text, [target] {
                    if (target)
                        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
                });
                int waits = 0;
                m_then = [waits]() mutable {
                    if ((warnBar() || !devicesShown() || progressShown()) && ++waits < 600)
                        return false;
                    say(waits < 600 ? QStringLiteral("done warnbar") : QStringLiteral("done warnbar no-reconnect"));
                    return true;
                };
                return true;
            };
        } else if (step == QLatin1String("panel")) {
            QWidget *panel = nullptr;
            for (QWidget *w : QApplication::allWidgets())
                if (w->objectName() == QLatin1String("Property") && w->inherits("PropertyFrame") && w->isVisible())
                    panel = w;
            auto *pages = panel ? panel->findChild<QScrollArea *>() : nullptr;
            say(pages ? QStringLiteral("done panel %1 %2").arg(panel->width()).arg(pages->horizontalScrollBar()->isVisible() ? 1 : 0)
                      : QStringLiteral("done panel none"));
        } else if (step == QLatin1String("status")) {
            QStringList texts;
            QMainWindow *main = mainWindow();
            QLabel *message = main ? main->findChild<QLabel *>(QStringLiteral("pLabelMsg")) : nullptr;
            if (auto *bar = message ? qobject_cast<QStatusBar *>(message->parentWidget()) : nullptr)
                for (QLabel *label : bar->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
                    texts << label->text().trimmed();
            say(QStringLiteral("done status ") + texts.join(QLatin1Char('|')));
        } else if (step == QLatin1String("progress")) {
            // The "please wait" over the window, by its words.
            QStringList words;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->inherits("Dialog_Processing"))
                    for (QLabel *label : w->findChildren<QLabel *>())
                        if (!label->text().isEmpty())
                            words << label->text();
            say(QStringLiteral("done progress ") + (words.isEmpty() ? QStringLiteral("none") : words.join(QLatin1Char('|'))));
        } else if (step == QLatin1String("awaited")) {
            // Whether the busy cursor says a window write is awaited.
            say(QStringLiteral("done awaited %1").arg(windowWriteAwaited() ? 1 : 0));
        } else if (step == QLatin1String("tree")) {
            // The operator opens the device tree by its tab.
            QMainWindow *main = mainWindow();
            auto *tab = main ? main->findChild<QAbstractButton *>(QStringLiteral("m_Btn_Dev")) : nullptr;
            if (tab && tab->isVisible())
                QTest::mouseClick(tab, Qt::LeftButton);
            QCoreApplication::processEvents();
            QList<QWidget *> rows;
            for (QWidget *w : QApplication::allWidgets())
                if ((w->objectName() == QLatin1String("SecondItem") || w->objectName() == QLatin1String("RootItem"))
                    && w->isVisible())
                    rows << w;
            std::sort(rows.begin(), rows.end(),
                      [](QWidget *a, QWidget *b) { return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y(); });
            // "tree full": the whole names, which the rows elide (their tool tips).
            const bool full = args.value(0) == QLatin1String("full");
            QStringList shown;
            for (QWidget *row : rows) {
                QStringList names;
                for (QLabel *label : row->findChildren<QLabel *>())
                    if (label->isVisible() && !label->text().isEmpty())
                        names << (full && !label->toolTip().isEmpty() ? label->toolTip() : label->text());
                QString dot = QStringLiteral("-");
                for (QToolButton *b : row->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly))
                    if (b->isVisible() && b->size() == QSize(8, 8))
                        dot = b->property("isOnlineBtn").toBool() ? QStringLiteral("on") : QStringLiteral("off");
                shown << QStringLiteral("%1:%2").arg(names.join(QLatin1Char('/')), dot);
            }
            say(QStringLiteral("done tree ") + shown.join(QStringLiteral("; ")));
        } else if (step == QLatin1String("preset-button")) {
            const QString caption = args.join(QLatin1Char(' '));
            QPushButton *host = nullptr;
            for (QPushButton *b : presetDialogShown() ? presetDialogShown()->findChildren<QPushButton *>()
                                                      : QList<QPushButton *>())
                if (b->property("CustomToolButton").toBool() && b->isVisible() && b->isEnabled())
                    for (QLabel *label : b->findChildren<QLabel *>())
                        if (label->text() == caption)
                            host = b;
            if (!host) {
                say(QStringLiteral("done preset-button no-button %1").arg(caption));
                return;
            }
            QPointer<QPushButton> target(host);
            // A button that opens a window waits in it: the press runs from the event loop.
            QTimer::singleShot(0, host, [target] {
                if (target)
                    press(target);
            });
            say(QStringLiteral("done preset-button %1").arg(caption));
        } else if (step == QLatin1String("folder")) {
            const QString path = args.join(QLatin1Char(' '));
            int polls = 0;
            bool typed = false;
            QPointer<QFileDialog> typedInto;
            m_waiting = [path, polls, typed, typedInto]() mutable {
                // The chooser goes (and is deleted) once it took the folder.
                if (typed) {
                    const bool open = typedInto && typedInto->isVisible();
                    if (open && ++polls < 300)
                        return false;
                    say(QStringLiteral("done folder %1").arg(open ? "still-open" : "chosen"));
                    return true;
                }
                QFileDialog *chooser = nullptr;
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (w->isVisible() && qobject_cast<QFileDialog *>(w))
                        chooser = qobject_cast<QFileDialog *>(w);
                auto *name = chooser ? chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
                if (!name) {
                    if (++polls < 300)
                        return false;
                    say(QStringLiteral("done folder no-chooser"));
                    return true;
                }
                // The whole path at once, so no completion list takes the Return; the Return
                // from the event loop, so a box the chooser shows waits outside this step.
                name->setFocus();
                name->setText(path);
                QPointer<QLineEdit> field(name);
                QTimer::singleShot(0, name, [field] {
                    if (field)
                        QTest::keyClick(field, Qt::Key_Return);
                });
                typedInto = chooser;
                typed = true;
                polls = 0;
                return false;
            };
        } else if (step == QLatin1String("presets")) {
            QStringList marks;
            for (QWidget *tile : presetTiles(presetDialogShown()))
                marks << (tileHoldsPreset(tile) ? QStringLiteral("1") : QStringLiteral("0"));
            say(QStringLiteral("done presets ") + marks.join(QLatin1Char(' ')));
        } else if (step == QLatin1String("tile")) {
            const QList<QWidget *> tiles = presetTiles(presetDialogShown());
            const int n = args.value(0).toInt();
            if (n < 0 || n >= tiles.size()) {
                say(QStringLiteral("done tile no-tile"));
                return;
            }
            QPointer<QWidget> tile(tiles.at(n));
            // A load may show a window that waits: the click runs from the event loop.
            QTimer::singleShot(0, tile, [tile] {
                if (!tile)
                    return;
                const QPoint at(tile->width() / 2, tile->height() / 2);
                QTest::mousePress(tile, Qt::LeftButton, Qt::NoModifier, at);
                QTest::mouseRelease(tile, Qt::LeftButton, Qt::NoModifier, at);
            });
            say(QStringLiteral("done tile %1").arg(n));
        } else if (step == QLatin1String("tile-menu")) {
            const QList<QWidget *> tiles = presetTiles(presetDialogShown());
            const int n = args.value(0).toInt();
            const QString entry = args.mid(1).join(QLatin1Char(' '));
            if (n < 0 || n >= tiles.size()) {
                say(QStringLiteral("done tile-menu no-tile"));
                return;
            }
            QPointer<QWidget> tile(tiles.at(n));
            // The menu runs a loop of its own: the right click comes from the event loop.
            QTimer::singleShot(0, tile, [tile] {
                if (!tile)
                    return;
                const QPoint at(tile->width() / 2, tile->height() / 2);
                QContextMenuEvent click(QContextMenuEvent::Mouse, at, tile->mapToGlobal(at));
                QApplication::sendEvent(tile, &click);
            });
            int polls = 0;
            bool picked = false;
            m_waiting = [entry, polls, picked]() mutable {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (picked) {
                    if (menu && ++polls < 100)
                        return false;
                    say(menu ? QStringLiteral("done tile-menu still-open") : QStringLiteral("done tile-menu ") + entry);
                    return true;
                }
                if (!menu) {
                    if (++polls < 100)
                        return false;
                    say(QStringLiteral("done tile-menu no-menu"));
                    return true;
                }
                QAction *wanted = nullptr;
                QStringList offered;
                for (QAction *action : menu->actions()) {
                    offered << action->text();
                    wanted = action->text() == entry ? action : wanted;
                }
                for (int i = 0; wanted && i <= menu->actions().size() && menu->activeAction() != wanted; ++i)
                    QTest::keyClick(menu, Qt::Key_Down);
                if (!wanted || menu->activeAction() != wanted) {
                    say(QStringLiteral("done tile-menu no-entry %1 (offered: %2)").arg(entry, offered.join(QLatin1Char('|'))));
                    menu->close();
                    return true;
                }
                // The entry's own question waits in a loop of its own: Return from the event loop.
                QPointer<QMenu> open(menu);
                QTimer::singleShot(0, menu, [open] {
                    if (open)
                        QTest::keyClick(open, Qt::Key_Return);
                });
                picked = true;
                polls = 0;
                return false;
            };
        } else if (step == QLatin1String("clone-choice")) {
            const QString text = args.join(QLatin1Char(' '));
            QPushButton *advance = nullptr;
            for (QWidget *w : QApplication::allWidgets())
                if (auto *b = qobject_cast<QPushButton *>(w); b && b->isVisible() && b->isEnabled() && b->text().startsWith(QLatin1String("Advance")))
                    advance = b;
            if (!advance) {
                say(QStringLiteral("done clone-choice no-advance-page"));
                return;
            }
            QTest::mouseClick(advance, Qt::LeftButton, {}, advance->rect().center());
            QComboBox *choice = nullptr;
            for (QWidget *w : QApplication::allWidgets())
                if (auto *c = qobject_cast<QComboBox *>(w); c && c->isVisible() && c->findText(QStringLiteral("Clone")) >= 0)
                    choice = c;
            if (!choice || choice->findText(text) < 0) {
                say(QStringLiteral("done clone-choice no-choice %1").arg(text));
                return;
            }
            const int wanted = choice->findText(text);
            QPointer<QComboBox> box(choice);
            QTest::mouseClick(choice, Qt::LeftButton, {}, choice->rect().center());
            int polls = 0;
            m_waiting = [box, wanted, polls]() mutable {
                if (!box) {
                    say(QStringLiteral("done clone-choice no-choice-left"));
                    return true;
                }
                QAbstractItemView *list = box->view();
                if (!list->isVisible() && ++polls < 100)
                    return false;
                if (!list->isVisible()) {
                    say(QStringLiteral("done clone-choice no-list"));
                    return true;
                }
                for (int i = 0; i < box->count() && list->currentIndex().row() != wanted; ++i)
                    QTest::keyClick(list, list->currentIndex().row() < wanted ? Qt::Key_Down : Qt::Key_Up);
                QTest::keyClick(list, Qt::Key_Return);
                say(QStringLiteral("done clone-choice %1").arg(box->currentText()));
                return true;
            };
        } else if (step == QLatin1String("shot")) {
            const QString folder = QString::fromLocal8Bit(qgetenv("LUMEO_PROBE_SHOTS"));
            QDir().mkpath(folder);
            QMainWindow *main = mainWindow();
            bool saved = main && main->grab().save(QDir(folder).filePath(args.value(0) + QStringLiteral(".png")));
            // A window over the main window is grabbed beside it.
            if (m_dialog && m_dialog->isVisible())
                saved = saved && m_dialog->grab().save(QDir(folder).filePath(args.value(0) + QStringLiteral("-window.png")));
            say(QStringLiteral("done shot %1").arg(saved ? QStringLiteral("saved") : QStringLiteral("no-shot")));
        } else {
            say(QStringLiteral("done %1 unknown").arg(step));
        }
    }

    // The drag the row started, while it runs (Qt deletes it once the drop is over).
    static QDrag *runningDrag(QWidget *row)
    {
        for (QObject *up = row; up; up = up->parent())
            for (QDrag *drag : up->findChildren<QDrag *>(QString(), Qt::FindDirectChildrenOnly))
                return drag;
        return nullptr;
    }

    // As the operator drags: a press on the input's row, a move far enough to start the
    // drag, then, inside the drag's own loop, moves onto the canvas and the release there.
    // Each of them waits for the one before to have taken effect, not for a time: on a
    // busy machine the drag may start late, and a pointer warped through the X server may
    // be heard only after a release sent at a fixed time (a drop the canvas never saw).
    void dragInput(const QString &name, const QPointF *at = nullptr)
    {
        const QString done = at ? QStringLiteral("done drop-input") : QStringLiteral("done drag-input");
        QWidget *row = signalRow(name);
        QGraphicsView *view = canvas(QStringLiteral("PVW"));
        if (!row || !view) {
            say(done + QStringLiteral(" no-row"));
            return;
        }
        const int before = windowsOn(view).size();
        if (QWidget *modal = QApplication::activeModalWidget())
            say(QStringLiteral("drag-input starts under a modal %1").arg(QString::fromLatin1(modal->metaObject()->className())));
        QPointer<QWidget> target(view->viewport());
        const QPoint drop = at ? view->mapFromScene(*at) : target->rect().center();
        QPointer<QWidget> guard(row);
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(20, 10));
        if (!guard) {
            say(done + QStringLiteral(" no-row"));
            return;
        }
        // What the drag came to, for the report of a drop that made no window.
        auto dragged = std::make_shared<QString>(QStringLiteral("no drag started"));
        QTimer::singleShot(0, row, [this, row, target, drop, dragged] {
            // The steps inside the drag's loop, one per turn of it, until the drag is over
            // or 10 s have gone.
            auto *steps = new QTimer(this);
            steps->setInterval(50);
            QPointer<QWidget> source(row);
            auto drag = std::make_shared<QPointer<QDrag>>();
            auto turns = std::make_shared<int>(0);
            auto step = std::make_shared<int>(0);
            connect(steps, &QTimer::timeout, steps, [=] {
                if (!*drag && *step == 0 && source)
                    *drag = runningDrag(source);
                if (++*turns > 200 || !target || (*step > 0 && !*drag)) {
                    if (*drag)
                        *dragged += QStringLiteral(", the drag still runs");
                    steps->deleteLater();
                    return;
                }
                if (!*drag)
                    return;
                // Sent, not warped: the drag hears it at once, not when the X server
                // gets round to it.
                const auto moveTo = [&target](QPoint at) {
                    QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                                     Qt::NoModifier);
                    QApplication::sendEvent(target, &move);
                };
                switch ((*step)++) {
                case 0:
                    *dragged = QStringLiteral("dragged");
                    moveTo(drop - QPoint(10, 0));
                    break;
                case 1:
                    moveTo(drop);
                    break;
                case 2:
                    *dragged = QStringLiteral("released over the canvas");
                    QTest::mouseRelease(target, Qt::LeftButton, {}, drop);
                    break;
                default:
                    break;
                }
            });
            steps->start();
            QTest::mousePress(row, Qt::LeftButton, {}, QPoint(20, 10));
            QMouseEvent far(QEvent::MouseMove, QPointF(60, 20), QPointF(row->mapToGlobal(QPoint(60, 20))), Qt::NoButton,
                            Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(row, &far);
        });
        int polls = 0;
        m_waiting = [before, polls, dragged, done]() mutable {
            if (windowsOn(canvas(QStringLiteral("PVW"))).size() > before) {
                say(done);
                return true;
            }
            // The window is drawn once the device has answered the write: on a busy
            // machine that may take a while.
            if (++polls < 250)
                return false;
            // The box's own words say why the drop made no window.
            QWidget *modal = QApplication::activeModalWidget();
            QStringList texts;
            for (QLabel *label : modal ? modal->findChildren<QLabel *>() : QList<QLabel *>())
                if (label->isVisible() && !label->text().isEmpty())
                    texts << label->text().simplified();
            say(done + QStringLiteral(" no-window (%1; modal: %2 %3)")
                    .arg(*dragged, modal ? QString::fromLatin1(modal->metaObject()->className()) : QStringLiteral("none"),
                         texts.join(QLatin1Char('|'))));
            return true;
        };
    }

    // The device tree's second device dragged onto its first, as dragInput drags: a press,
    // a move far enough to start the drag, then inside its loop moves onto the first row
    // and the release there.
    void join()
    {
        // The device tree shows under the tree's Device tab.
        for (QAbstractButton *b : shownButtons())
            if (b->text() == QLatin1String("Device") && !b->isChecked())
                QTest::mouseClick(b, Qt::LeftButton);
        int polls = 0;
        m_waiting = [polls]() mutable { return rootRows().size() >= 2 || ++polls > 100; };
        // The drag starts once the rows show; its own wait follows.
        m_then = [this] {
            joinRows();
            return true;
        };
    }
    void joinRows()
    {
        const QList<QWidget *> rows = rootRows();
        if (rows.size() < 2) {
            say(QStringLiteral("done join no-devices"));
            m_then = [] { return true; };
            return;
        }
        QPointer<QWidget> source(rows.at(1)), target(rows.at(0));
        QTimer::singleShot(0, source, [this, source, target] {
            auto *steps = new QTimer(this);
            steps->setInterval(50);
            auto turns = std::make_shared<int>(0);
            auto step = std::make_shared<int>(0);
            connect(steps, &QTimer::timeout, steps, [=] {
                QDrag *drag = source ? runningDrag(source) : nullptr;
                if (++*turns > 200 || !target || (*step > 0 && !drag)) {
                    steps->deleteLater();
                    return;
                }
                if (!drag)
                    return;
                const QPoint drop = target->rect().center();
                const auto moveTo = [&target](QPoint at) {
                    QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                                     Qt::NoModifier);
                    QApplication::sendEvent(target, &move);
                };
                switch ((*step)++) {
                case 0:
                    moveTo(drop - QPoint(10, 0));
                    break;
                case 1:
                    moveTo(drop);
                    break;
                case 2:
                    QTest::mouseRelease(target, Qt::LeftButton, {}, drop);
                    break;
                default:
                    break;
                }
            });
            steps->start();
            QTest::mousePress(source, Qt::LeftButton, {}, QPoint(20, 10));
            QMouseEvent far(QEvent::MouseMove, QPointF(60, 20), QPointF(source->mapToGlobal(QPoint(60, 20))),
                            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(source, &far);
        });
        int polls = 0;
        m_then = [polls]() mutable {
            if (deviceCount(QStringLiteral("PVW")) >= 2 && !progressShown()) {
                say(QStringLiteral("done join"));
                return true;
            }
            if (++polls < 300)
                return false;
            say(QStringLiteral("done join no-group"));
            return true;
        };
    }

    QString m_folder;
    std::function<bool()> m_waiting;
    std::function<bool()> m_then;
    QPointer<QWidget> m_dialog;
    bool m_answerYes = false;
    int m_settleWaits = 0;
};

} // namespace

int main(int argc, char **argv)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("LUMEO_PROBE_DIR"));
    LumeoRunHooks hooks;
    hooks.onApplication = [folder](QApplication &app) {
        app.setApplicationName(QStringLiteral("Lumeo"));
        new Session(folder, &app);
    };
    return runApp(argc, argv, hooks);
}
