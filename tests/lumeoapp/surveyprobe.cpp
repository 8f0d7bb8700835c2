// Lumeo's start behind its runApp seam, looked over as a new operator would: once the
// test drops "do-survey" into LUMEO_PROBE_DIR, the probe opens each page of the tool strip
// and presses each of its tool buttons in turn; the main window and every window that
// opens (with the lists of its drop-downs) are grabbed into LUMEO_PROBE_SHOTS, checked and
// closed. Each finding is printed as "fault <window> <widget> <what>", a key-like text
// shown as it is as "note ...", each grab as "shot <file>", and "done survey" at the end.
// A "do-language" file holding a language's display name has the probe choose it in the
// System page's Language dialog as the operator does (an empty file chooses nothing);
// then it prints the texts the operator reads as "said <widget> <text>" and "done language".
// With LUMEO_PROBE_ONLY set, the survey presses only the tool buttons of those names ("|"
// between them); with LUMEO_PROBE_LANGUAGE "en", a Chinese text shown is a fault too.
// Before the pages, the probe clicks the first window of the PVW canvas, so that the
// property pane shows that window's settings in every grab of the main window.
#include <runapp.h>
#include <igraphicsitem.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QHeaderView>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

double luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text's contrast in an area of a grab: the most common colour is the background,
// the pixel farthest from it the text.
double textContrast(const QImage &shot, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect r = area.intersected(shot.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[shot.pixel(x, y) | 0xff000000u];
    if (counts.isEmpty())
        return 21.0;
    QRgb background = counts.begin().key();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrast(background, it.key()));
    return best;
}

// A name from the code shown as a text: one word of letters, digits and underscores.
bool isIdentifier(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*_[A-Za-z0-9_]*$"));
    return word.match(text).hasMatch();
}

// A Chinese text where the program runs in English; the language list names Chinese in
// Chinese on purpose.
bool chineseInEnglish(const QString &text)
{
    static const bool english = qgetenv("LUMEO_PROBE_LANGUAGE") == "en";
    static const QRegularExpression han(QStringLiteral("[\\x{3400}-\\x{9fff}]"));
    return english && han.match(text).hasMatch() && !text.endsWith(QLatin1String("(zh-cn)"));
}

bool insideScrollArea(QWidget *w, QWidget *window)
{
    for (QWidget *up = w->parentWidget(); up && up != window; up = up->parentWidget())
        if (qobject_cast<QAbstractScrollArea *>(up))
            return true;
    return false;
}

// Whether a combo box draws its text elided to its field rather than cut, as a file dialog's
// look-in box draws a long folder: given the elided text for its item it draws the same.
bool drawsElided(QComboBox *combo, const QString &text)
{
    struct Peek : QComboBox
    {
        using QComboBox::initStyleOption;
    };
    QStyleOptionComboBox option;
    (combo->*(&Peek::initStyleOption))(&option);
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const QString elided = option.fontMetrics.elidedText(text, Qt::ElideMiddle, field.width() - option.iconSize.width() - 4);
    const int index = combo->currentIndex();
    if (elided == text || index < 0)
        return false;
    const QImage shown = combo->grab().toImage();
    const QVariant was = combo->itemData(index, Qt::DisplayRole);
    const QSignalBlocker quiet(combo);
    combo->setItemData(index, elided, Qt::DisplayRole);
    const QImage drawnElided = combo->grab().toImage();
    combo->setItemData(index, was, Qt::DisplayRole);
    return drawnElided == shown;
}

// Whether the whole of a combo box's text can be had otherwise: on hover (its own tip or its
// item's), or, for a file dialog's look-in box, in its list, which gives the folder and each
// folder above it a row.
bool wholeElsewhere(const QComboBox *combo, const QString &text, const QWidget *window)
{
    const QString path = QDir::fromNativeSeparators(text);
    if (combo->toolTip() == text
        || QDir::fromNativeSeparators(combo->itemData(combo->currentIndex(), Qt::ToolTipRole).toString()) == path)
        return true;
    const auto *dialog = qobject_cast<const QFileDialog *>(window);
    return dialog && combo->objectName() == QLatin1String("lookInCombo") && dialog->directory().absolutePath() == path;
}

QSet<QRgb> coloursOf(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

// Where the operator clicks a tool button: its face when it has one (which reports the
// click to the host or to the page), else the button itself.
void press(QPushButton *host)
{
    QWidget *target = host;
    for (QWidget *child : host->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->inherits("CustomToolButton") && child->isVisible())
            target = child;
    const QPoint centre = target->rect().center();
    QMouseEvent down(QEvent::MouseButtonPress, centre, target->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, centre, target->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QApplication::sendEvent(target, &up);
}

class Survey : public QObject
{
public:
    Survey(const QString &folder, const QString &shots) : m_folder(folder), m_shots(shots)
    {
        QDir().mkpath(m_shots);
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &Survey::tick);
        timer->start(250);
    }

private:
    void say(const QString &line)
    {
        std::printf("%s\n", line.toUtf8().constData());
        std::fflush(stdout);
    }

    QMainWindow *mainWindow() const
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<QMainWindow *>(w))
                if (m->isVisible())
                    return m;
        return nullptr;
    }

    QList<QWidget *> openWindows() const
    {
        QList<QWidget *> out;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || qobject_cast<QMainWindow *>(w) || w->width() < 20 || w->height() < 20)
                continue;
            if (w->windowType() == Qt::ToolTip || w->inherits("QComboBoxPrivateContainer") || w->inherits("QMenu"))
                continue;
            out << w;
        }
        return out;
    }

    void fault(const QString &where, QWidget *w, const QString &what)
    {
        say(QStringLiteral("fault %1 %2#%3 %4").arg(where, QString::fromLatin1(w->metaObject()->className()), w->objectName(), what));
    }
    // What the catalogues mend (a key-like text shown as it is), told apart from faults.
    void note(const QString &where, QWidget *w, const QString &what)
    {
        say(QStringLiteral("note %1 %2#%3 %4").arg(where, QString::fromLatin1(w->metaObject()->className()), w->objectName(), what));
    }

    // Checks every visible text and picture of a window against its grab.
    void inspect(QWidget *window, const QString &name)
    {
        const QImage shot = window->grab().toImage();
        const QString file = m_shots + QLatin1Char('/') + name + QStringLiteral(".png");
        shot.save(file);
        say(QStringLiteral("shot ") + file);
        const qreal ratio = shot.devicePixelRatio();
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(window) || w->visibleRegion().isEmpty() || w->width() < 2 || w->height() < 2)
                continue;
            QString text;
            int wanted = 0;
            if (auto *label = qobject_cast<QLabel *>(w)) {
                if (!label->pixmap(Qt::ReturnByValue).isNull())
                    continue;
                text = label->text();
                // A label with a buddy shows "&N" as an underlined N.
                if (label->buddy())
                    text = text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
                // The text's own width: a label's size hint also holds a minimum width it
                // had once (kept until its text or font changes), which says nothing of the text.
                if (!label->wordWrap() && !text.contains(QLatin1Char('<'))) {
                    const QMargins m = label->contentsMargins();
                    wanted = label->fontMetrics().boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignLeft | Qt::TextExpandTabs, text).width()
                             + m.left() + m.right() + 2 * label->margin()
                             + (label->indent() >= 0 ? label->indent()
                                                     : label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0);
                }
            } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                text = button->text();
                if (!text.isEmpty())
                    wanted = button->sizeHint().width();
            } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
                text = combo->currentText();
                // A cut choice that shows itself whole on hover is fine; so is a long one drawn
                // elided in the box, uncovered, that can be had whole elsewhere.
                const bool uncovered = insideScrollArea(w, window) || w->visibleRegion().boundingRect().width() >= w->width();
                if (!combo->isEditable() && combo->toolTip() != text
                    && !(uncovered && wholeElsewhere(combo, text, window) && drawsElided(combo, text)))
                    wanted = combo->fontMetrics().horizontalAdvance(text) + 24;
            } else {
                continue;
            }
            text = text.trimmed();
            if (text.isEmpty())
                continue;
            const QString quoted = QLatin1Char('"') + text.left(40) + QLatin1Char('"');
            // What the operator sees of it: a neighbour or the parent may cover a part (a
            // scrolled view apart, which shows the rest on scrolling).
            int shown = w->width();
            if (!insideScrollArea(w, window))
                shown = std::min(shown, w->visibleRegion().boundingRect().width());
            if (wanted > shown)
                fault(name, w, QStringLiteral("clipped %1 wants %2 has %3").arg(quoted).arg(wanted).arg(shown));
            if (isIdentifier(text))
                note(name, w, QStringLiteral("identifier %1").arg(quoted));
            if (chineseInEnglish(text))
                fault(name, w, QStringLiteral("Chinese %1").arg(quoted));
            const QRect area(w->mapTo(window, QPoint(0, 0)) * ratio, w->size() * ratio);
            // A disabled control is drawn dim on purpose.
            const double c = w->isEnabled() ? textContrast(shot, area) : 21.0;
            if (c < 3.0)
                fault(name, w, QStringLiteral("contrast %1 for %2").arg(c, 0, 'f', 2).arg(quoted));
        }
        // The rows of the lists and tables: readable, no identifiers.
        for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
            if (!view->isVisibleTo(window) || view->visibleRegion().isEmpty() || !view->model() || qobject_cast<QHeaderView *>(view))
                continue;
            QAbstractItemModel *model = view->model();
            for (int row = 0; row < std::min(model->rowCount(view->rootIndex()), 50); ++row) {
                for (int col = 0; col < model->columnCount(view->rootIndex()); ++col) {
                    const QModelIndex index = model->index(row, col, view->rootIndex());
                    const QString text = index.data().toString().trimmed();
                    const QRect item = view->visualRect(index).intersected(view->viewport()->rect());
                    if (text.isEmpty() || item.isEmpty() || view->indexWidget(index))
                        continue;
                    const QRect area(view->viewport()->mapTo(window, item.topLeft()) * ratio, item.size() * ratio);
                    const double c = textContrast(shot, area);
                    const QString quoted = QLatin1Char('"') + text.left(40) + QLatin1Char('"');
                    if (c < 3.0)
                        fault(name, view, QStringLiteral("contrast %1 for item %2").arg(c, 0, 'f', 2).arg(quoted));
                    if (isIdentifier(text) && !qobject_cast<QFileDialog *>(window))
                        note(name, view, QStringLiteral("identifier item %1").arg(quoted));
                    if (chineseInEnglish(text))
                        fault(name, view, QStringLiteral("Chinese item %1").arg(quoted));
                }
            }
        }
        // Tool buttons: a picture each (an icon, or the face's picture label drawn).
        for (QPushButton *host : window->findChildren<QPushButton *>()) {
            if (!host->property("CustomToolButton").toBool() || !host->isVisibleTo(window) || host->visibleRegion().isEmpty())
                continue;
            QLabel *picture = nullptr;
            for (QLabel *l : host->findChildren<QLabel *>())
                if (l->text().isEmpty() && l->width() == 34)
                    picture = l;
            const QImage face = picture ? picture->grab().toImage() : QImage();
            if (host->icon().isNull() && coloursOf(face).size() < 3)
                fault(name, host, QStringLiteral("no picture"));
        }
        for (QToolButton *tool : window->findChildren<QToolButton *>()) {
            if (!tool->isVisibleTo(window) || tool->visibleRegion().isEmpty() || !tool->text().isEmpty() || !tool->icon().isNull())
                continue;
            if (coloursOf(tool->grab().toImage()).size() < 3)
                fault(name, tool, QStringLiteral("no picture"));
        }
        // The lists of the drop-downs, opened.
        int n = 0;
        for (QComboBox *combo : window->findChildren<QComboBox *>()) {
            if (!combo->isVisibleTo(window) || combo->count() == 0 || !combo->isEnabled())
                continue;
            combo->showPopup();
            QApplication::processEvents();
            QWidget *popup = combo->view()->window();
            const QImage list = popup->grab().toImage();
            const QString listName = name + QStringLiteral("-list%1").arg(++n);
            list.save(m_shots + QLatin1Char('/') + listName + QStringLiteral(".png"));
            say(QStringLiteral("shot ") + m_shots + QLatin1Char('/') + listName + QStringLiteral(".png"));
            QAbstractItemView *view = combo->view();
            for (int row = 0; row < combo->count(); ++row) {
                const QRect item = view->visualRect(combo->model()->index(row, combo->modelColumn()));
                if (item.isEmpty() || !view->viewport()->rect().intersects(item))
                    continue;
                const QRect area(view->viewport()->mapTo(popup, item.topLeft()) * list.devicePixelRatio(),
                                 item.size() * list.devicePixelRatio());
                const double c = textContrast(list, area);
                if (c < 3.0)
                    fault(listName, combo, QStringLiteral("contrast %1 for item \"%2\"").arg(c, 0, 'f', 2).arg(combo->itemText(row)));
                if (isIdentifier(combo->itemText(row)))
                    note(listName, combo, QStringLiteral("identifier \"%1\"").arg(combo->itemText(row)));
                if (chineseInEnglish(combo->itemText(row)))
                    fault(listName, combo, QStringLiteral("Chinese item \"%1\"").arg(combo->itemText(row)));
            }
            combo->hidePopup();
        }
    }

    QGraphicsView *pvwView() const { return canvasView(QStringLiteral("PVW")); }

    // The names of a canvas's outputs, left to right and top to bottom.
    QStringList outputNames(const QString &title) const
    {
        constexpr int kOutputItem = QGraphicsItem::UserType + 2;
        QGraphicsView *view = canvasView(title);
        QList<Programming::IGraphicsItem *> outputs;
        for (QGraphicsItem *item : view ? view->scene()->items() : QList<QGraphicsItem *>())
            if (item->type() == kOutputItem && item->isVisible())
                if (auto *output = dynamic_cast<Programming::IGraphicsItem *>(item))
                    outputs << output;
        std::sort(outputs.begin(), outputs.end(), [](QGraphicsItem *a, QGraphicsItem *b) {
            const QPointF pa = a->scenePos(), pb = b->scenePos();
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        QStringList names;
        for (Programming::IGraphicsItem *output : outputs)
            names << output->getText();
        return names;
    }

    // The preview and program canvases show one output mosaic: its outputs go by the same
    // names on both.
    void checkCanvasOutputs()
    {
        const QStringList pvw = outputNames(QStringLiteral("PVW"));
        const QStringList pgm = outputNames(QStringLiteral("PGM"));
        say(QStringLiteral("said canvas-PVW ") + pvw.join(QLatin1Char('|')));
        say(QStringLiteral("said canvas-PGM ") + pgm.join(QLatin1Char('|')));
        if (!pvw.isEmpty() && !pgm.isEmpty() && pvw != pgm)
            say(QStringLiteral("fault canvas outputs PVW %1 PGM %2").arg(pvw.join(QLatin1Char('|')), pgm.join(QLatin1Char('|'))));
        if (QMainWindow *main = mainWindow())
            main->grab().save(QString::fromLocal8Bit(qgetenv("LUMEO_PROBE_SHOTS")) + QStringLiteral("/main-canvases.png"));
    }

    // A canvas: the view inside the container of that title.
    QGraphicsView *canvasView(const QString &canvasTitle) const
    {
        for (QWidget *w : QApplication::allWidgets()) {
            auto *view = qobject_cast<QGraphicsView *>(w);
            if (!view || !view->isVisible() || !view->scene())
                continue;
            for (QWidget *up = view->parentWidget(); up; up = up->parentWidget()) {
                if (!up->inherits("ContainerWidget"))
                    continue;
                for (QLabel *title : up->findChildren<QLabel *>())
                    if (title->property("isContainTitle").toBool() && title->text() == canvasTitle)
                        return view;
                break;
            }
        }
        return nullptr;
    }

    QList<QGraphicsItem *> pvwWindows() const
    {
        constexpr int kWindowItem = QGraphicsItem::UserType + 3;
        QList<QGraphicsItem *> out;
        QGraphicsView *view = pvwView();
        for (QGraphicsItem *item : view ? view->scene()->items(Qt::AscendingOrder) : QList<QGraphicsItem *>())
            if (item->type() == kWindowItem && item->isVisible())
                out << item;
        return out;
    }

    // A click on the middle of the canvas's first window, as the operator selects it.
    void selectPvwWindow()
    {
        const QList<QGraphicsItem *> windows = pvwWindows();
        if (windows.isEmpty()) {
            say(QStringLiteral("fault survey no window on the PVW canvas"));
            return;
        }
        QGraphicsView *view = pvwView();
        const QPoint at = view->mapFromScene(windows.first()->sceneBoundingRect().center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        m_steps.prepend([this] {
            const QList<QGraphicsItem *> now = pvwWindows();
            if (std::none_of(now.cbegin(), now.cend(), [](QGraphicsItem *w) { return w->isSelected(); }))
                say(QStringLiteral("fault survey a click did not select the PVW window"));
        });
        m_wait = 4;
    }

    // The property pane's other pages (its tab buttons), each grabbed with the main
    // window, then its first page again.
    void surveyPropertyPages()
    {
        // A tab button bears the name of its page.
        QList<QPointer<QPushButton>> tabs;
        for (QWidget *pane : QApplication::allWidgets())
            if (pane->objectName() == QLatin1String("Property") && pane->isVisible())
                for (QPushButton *b : pane->findChildren<QPushButton *>())
                    if (b->isVisible() && !b->text().isEmpty() && pane->findChild<QWidget *>(b->text()))
                        tabs << b;
        QList<std::function<void()>> next;
        for (int i = 1; i < tabs.size(); ++i) {
            next << [this, tabs, i] {
                if (tabs.at(i))
                    QTest::mouseClick(tabs.at(i), Qt::LeftButton);
                m_wait = 4;
            };
            next << [this, i] {
                if (QMainWindow *main = mainWindow())
                    inspect(main, QStringLiteral("main-tab_0-property%1").arg(i));
            };
        }
        if (!tabs.isEmpty())
            next << [tabs] {
                if (tabs.first())
                    QTest::mouseClick(tabs.first(), Qt::LeftButton);
            };
        m_steps = next + m_steps;
    }

    void plan()
    {
        m_steps << [this] { checkCanvasOutputs(); };
        if (qEnvironmentVariableIsEmpty("LUMEO_PROBE_ONLY"))
            m_steps << [this] { selectPvwWindow(); };
        for (const QString &tab : {QStringLiteral("tab_0"), QStringLiteral("tab_1"), QStringLiteral("tab_2")}) {
            m_steps << [this, tab] {
                for (QWidget *w : QApplication::allWidgets()) {
                    auto *b = qobject_cast<QAbstractButton *>(w);
                    if (b && b->property("isToolDeskTab").toBool() && b->objectName() == tab && b->isVisible()) {
                        b->click();
                        // The tabs stand in a row of their own; the strip holds the pages.
                        QWidget *strip = b->parentWidget();
                        while (strip && strip->objectName() != QLatin1String("TooldeskWidgetManager"))
                            strip = strip->parentWidget();
                        m_page = (strip ? strip : b->parentWidget())->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
                    }
                }
                m_wait = 4;
            };
            m_steps << [this, tab] {
                // LUMEO_PROBE_ONLY names the one tool button to press; the pages are not looked over then.
                const QString only = QString::fromLocal8Bit(qgetenv("LUMEO_PROBE_ONLY"));
                if (QMainWindow *main = mainWindow(); main && (only.isEmpty() || only == QLatin1String("none")))
                    inspect(main, QStringLiteral("main-") + tab);
                checkStripFits(tab);
                // Every tool button of the page, pressed in turn.
                QList<std::function<void()>> presses;
                if (m_page && m_page->currentWidget()) {
                    for (QPushButton *host : m_page->currentWidget()->findChildren<QPushButton *>()) {
                        if (!host->property("CustomToolButton").toBool() || !host->isVisible() || !host->isEnabled()
                            || (!only.isEmpty() && !only.split(QLatin1Char('|')).contains(host->objectName())))
                            continue;
                        QPointer<QPushButton> target(host);
                        const QString name = tab + QLatin1Char('-') + host->objectName().replace(QLatin1Char(' '), QLatin1Char('_'));
                        presses << [this, target] {
                            m_before = openWindows();
                            if (target)
                                QTimer::singleShot(0, target.data(), [target] { press(target); });
                            m_wait = 12;
                        };
                        presses << [this, name] { closeNew(name, 0, m_before, true); };
                    }
                }
                m_steps = presses + m_steps;
                if (tab == QLatin1String("tab_0") && only.isEmpty())
                    surveyPropertyPages();
            };
        }
        m_steps << [this] { say(QStringLiteral("done survey")); };
    }

    // Every button of the shown page lies whole within the strip: none is reached only by
    // scrolling, none hangs over its bottom.
    void checkStripFits(const QString &tab)
    {
        if (!m_page || !m_page->currentWidget())
            return;
        const QRect strip(m_page->mapToGlobal(QPoint(0, 0)), m_page->size());
        for (QPushButton *host : m_page->currentWidget()->findChildren<QPushButton *>()) {
            if (!host->property("CustomToolButton").toBool() || !host->isVisible())
                continue;
            const QRect at(host->mapToGlobal(QPoint(0, 0)), host->size());
            if (!strip.contains(at))
                fault(QStringLiteral("strip-") + tab, host,
                      QStringLiteral("outside the strip: %1,%2 %3x%4 of %5x%6")
                          .arg(at.x() - strip.x()).arg(at.y() - strip.y()).arg(at.width()).arg(at.height())
                          .arg(strip.width()).arg(strip.height()));
        }
    }

    // Inspects and closes the windows a press opened (those not in `before`), the last
    // opened first (a question box over its dialog), until none is left. A window a tool
    // button opened is explored first: each page of its tabs, and the windows its own
    // buttons open.
    void closeNew(const QString &name, int round, const QList<QWidget *> &before, bool explore)
    {
        QList<QWidget *> fresh;
        for (QWidget *w : openWindows())
            if (!before.contains(w))
                fresh << w;
        if (fresh.isEmpty())
            return;
        QWidget *top = QApplication::activeModalWidget();
        if (!top || !fresh.contains(top))
            top = fresh.last();
        const QString shown = round == 0 ? name : name + QStringLiteral("-%1").arg(round);
        inspect(top, shown);
        QPointer<QWidget> window(top);
        QList<std::function<void()>> next;
        if (explore && round == 0)
            next << [this, window, shown] { exploreWindow(window, shown, -1); };
        next << [this, window] {
            if (auto *dialog = qobject_cast<QDialog *>(window.data()))
                dialog->reject();
            else if (window)
                window->close();
            m_wait = 4;
        };
        if (round < 4)
            next << [this, name, round, before, explore] { closeNew(name, round + 1, before, explore); };
        m_steps = next + m_steps;
        m_wait = 4;
    }

    // A button inside a window that opens more to look at: not the window's own OK,
    // Cancel, Apply or title-bar buttons, nor one that changes the device for good.
    static bool worthPressing(QPushButton *b, QWidget *window)
    {
        if (!b->isVisibleTo(window) || !b->isEnabled() || b->isCheckable() || b->text().trimmed().isEmpty()
            || b->objectName().startsWith(QLatin1String("Bx")) || b->property("isActiveButton").toBool()
            || b->property("CustomToolButton").toBool())
            return false;
        for (QWidget *up = b->parentWidget(); up && up != window; up = up->parentWidget())
            if (up->objectName() == QLatin1String("BxTitleBar"))
                return false;
        const QString text = b->text().trimmed().toLower();
        static const QStringList exact{"ok", "cancel", "apply", "close", "yes", "no", "exit"};
        // A work mode chosen would also take the PVW canvas, and the window selected on it, away.
        static const QStringList parts{"update", "upgrade", "restore", "delete", "clear", "diagnos", "reset", "factory", "mode",
                                       QString::fromUtf8("模式"),
                                       QString::fromUtf8("确定"), QString::fromUtf8("取消"), QString::fromUtf8("应用"),
                                       QString::fromUtf8("关闭"), QString::fromUtf8("升级"), QString::fromUtf8("恢复"),
                                       QString::fromUtf8("删除"), QString::fromUtf8("清除"), QString::fromUtf8("诊断"),
                                       QString::fromUtf8("退出"), QString::fromUtf8("复位"), QString::fromUtf8("重置")};
        if (exact.contains(text))
            return false;
        for (const QString &part : parts)
            if (text.contains(part))
                return false;
        return true;
    }

    // The tab pages after `tab` and the windows the buttons of the page in view open.
    void exploreWindow(QPointer<QWidget> window, const QString &name, int tab)
    {
        if (!window || !window->isVisible())
            return;
        QList<std::function<void()>> next;
        int n = 0;
        for (QPushButton *b : window->findChildren<QPushButton *>()) {
            if (!worthPressing(b, window) || m_pressed.contains(b))
                continue;
            m_pressed.insert(b);
            QPointer<QPushButton> target(b);
            const QString inner = name + QStringLiteral("-in%1").arg(++n);
            next << [this, target] {
                m_inner = openWindows();
                if (target && target->isVisible())
                    QTimer::singleShot(0, target.data(), [target] { QTest::mouseClick(target, Qt::LeftButton); });
                m_wait = 10;
            };
            next << [this, inner] { closeNew(inner, 0, m_inner, false); };
        }
        QTabWidget *tabs = nullptr;
        for (QTabWidget *t : window->findChildren<QTabWidget *>())
            if (t->isVisibleTo(window) && !tabs)
                tabs = t;
        if (tabs && tab + 1 < tabs->count()) {
            const int at = tab < 0 ? (tabs->currentIndex() == 0 ? 1 : 0) : tab + 1;
            QPointer<QTabWidget> pages(tabs);
            if (at < tabs->count() && at != tabs->currentIndex()) {
                next << [this, pages, at] {
                    if (pages)
                        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, Qt::NoModifier, pages->tabBar()->tabRect(at).center());
                    m_wait = 4;
                };
                next << [this, window, name, at] {
                    if (!window)
                        return;
                    inspect(window, name + QStringLiteral("-page%1").arg(at));
                    exploreWindow(window, name, at);
                };
            }
        }
        m_steps = next + m_steps;
    }

    // What a tab shows: its own text, or the caption label it lays beside its picture.
    static QString captionOf(QAbstractButton *tab)
    {
        if (!tab->text().isEmpty())
            return tab->text();
        for (QLabel *label : tab->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                return label->text();
        return QString();
    }

    QAbstractButton *toolTab(const QString &name) const
    {
        for (QWidget *w : QApplication::allWidgets()) {
            auto *b = qobject_cast<QAbstractButton *>(w);
            if (b && b->property("isToolDeskTab").toBool() && b->objectName() == name && b->isVisible())
                return b;
        }
        return nullptr;
    }

    QWidget *openWindowOf(const char *className) const
    {
        for (QWidget *w : openWindows())
            if (w->inherits(className))
                return w;
        return nullptr;
    }

    // The program's progress box ("sync data,please wait...") shows over the window while
    // the devices are read, as after a language switch; it blocks the window, and its
    // coming or going closes an open list (Qt closes popups when a window shows or a
    // modal one goes). As an operator does, the list is opened once the box has gone, and
    // opened again when the box closed it before the choice.
    static bool progressShown()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->inherits("Dialog_Processing"))
                return true;
        return false;
    }

    void openLanguageList(const QString &displayName, int attempt, bool atOnce)
    {
        QList<std::function<void()>> next;
        next << [this] {
            // Until the box has been gone for a second.
            if (progressShown())
                m_quiet = 0;
            else
                ++m_quiet;
            if (m_quiet < 10 && ++m_quietWaits < 600) {
                m_steps.prepend(m_stepAgain);
                return;
            }
            m_quiet = m_quietWaits = 0;
            QWidget *dialog = openWindowOf("LanguageSelect");
            auto *combo = dialog ? dialog->findChild<QComboBox *>() : nullptr;
            if (!combo) {
                say(QStringLiteral("fault language no Language dialog"));
                return;
            }
            m_sawProgress = false;
            QTest::mouseClick(combo, Qt::LeftButton);
            m_wait = 4;
        };
        m_stepAgain = next.first();
        next << [this, displayName, attempt] {
            QWidget *dialog = openWindowOf("LanguageSelect");
            auto *combo = dialog ? dialog->findChild<QComboBox *>() : nullptr;
            const int row = combo ? combo->findText(displayName) : -1;
            if (row < 0) {
                say(QStringLiteral("fault language \"%1\" not offered").arg(displayName));
                return;
            }
            QAbstractItemView *view = combo->view();
            if (!view->isVisible()) {
                if (attempt >= 3 || !m_sawProgress) {
                    say(QStringLiteral("fault language the list did not open"));
                    return;
                }
                say(QStringLiteral("note language list closed by the progress box; opened again"));
                openLanguageList(displayName, attempt + 1, true);
                return;
            }
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                              view->visualRect(combo->model()->index(row, combo->modelColumn())).center());
            m_wait = 4;
        };
        if (atOnce)
            m_steps = next + m_steps;
        else
            m_steps += next;
    }

    void chooseLanguage(const QString &displayName)
    {
        if (displayName.isEmpty()) {
            readTexts();
            return;
        }
        m_steps << [this] {
            if (QAbstractButton *tab = toolTab(QStringLiteral("tab_0")))
                QTest::mouseClick(tab, Qt::LeftButton);
            m_wait = 4;
        };
        m_steps << [this] {
            QMainWindow *main = mainWindow();
            for (QPushButton *host : main ? main->findChildren<QPushButton *>(QStringLiteral("Language")) : QList<QPushButton *>())
                if (host->property("CustomToolButton").toBool() && host->isVisible())
                    press(host);
            m_wait = 8;
        };
        openLanguageList(displayName, 0, false);
        m_steps << [this] {
            QWidget *dialog = openWindowOf("LanguageSelect");
            for (QPushButton *ok : dialog ? dialog->findChildren<QPushButton *>() : QList<QPushButton *>())
                if (ok->property("isActiveButton").toBool() && ok->isVisible())
                    QTest::mouseClick(ok, Qt::LeftButton);
            m_wait = 8;
        };
        m_steps << [this] { say(QStringLiteral("said dialog-open %1").arg(openWindowOf("LanguageSelect") ? 1 : 0)); };
        readTexts();
    }

    // The preset dialog as the Setting page's PresetNew opens it, then the window's texts.
    void readTexts()
    {
        m_steps << [this] {
            if (QAbstractButton *tab = toolTab(QStringLiteral("tab_1")))
                QTest::mouseClick(tab, Qt::LeftButton);
            m_wait = 4;
        };
        m_steps << [this] {
            QMainWindow *main = mainWindow();
            QWidget *page = main ? main->findChild<QWidget *>(QStringLiteral("TooldeskSetWidget")) : nullptr;
            auto *host = page ? page->findChild<QPushButton *>(QStringLiteral("PresetNew")) : nullptr;
            if (!host || !host->isVisible() || !host->isEnabled())
                say(QStringLiteral("fault language no PresetNew to open the preset dialog"));
            else
                press(host);
            m_wait = 8;
        };
        m_steps << [this] {
            sayPresetTexts();
            m_wait = 4;
        };
        m_steps << [this] {
            if (QAbstractButton *tab = toolTab(QStringLiteral("tab_0")))
                QTest::mouseClick(tab, Qt::LeftButton);
            m_wait = 4;
        };
        m_steps << [this] { sayTexts(); };
    }

    // The preset dialog's title, function buttons (left to right), bottom buttons and
    // first tiles; then Cancel closes it.
    void sayPresetTexts()
    {
        QWidget *dialog = openWindowOf("presetDialog");
        if (!dialog) {
            say(QStringLiteral("fault language the preset dialog did not open"));
            return;
        }
        say(QStringLiteral("said preset-title ") + dialog->windowTitle());
        QList<QPushButton *> hosts;
        for (QPushButton *host : dialog->findChildren<QPushButton *>())
            if (host->property("CustomToolButton").toBool() && host->isVisible())
                hosts << host;
        std::sort(hosts.begin(), hosts.end(), [dialog](QWidget *a, QWidget *b) {
            return a->mapTo(dialog, QPoint()).x() < b->mapTo(dialog, QPoint()).x();
        });
        QStringList captions;
        for (QPushButton *host : hosts)
            for (QLabel *label : host->findChildren<QLabel *>())
                if (!label->text().isEmpty())
                    captions << label->text();
        say(QStringLiteral("said preset-buttons ") + captions.join(QLatin1Char('|')));
        QPushButton *cancel = nullptr;
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (!button->isVisible())
                continue;
            if (button->property("isActiveButton").toBool())
                say(QStringLiteral("said preset-ok ") + button->text());
            if (button->property("isNormalButton").toBool()) {
                say(QStringLiteral("said preset-cancel ") + button->text());
                cancel = button;
            }
        }
        QStringList tiles;
        for (QWidget *tile : dialog->findChildren<QWidget *>())
            if (tile->inherits("PresetDataFrame") && tile->isVisible() && tiles.size() < 2)
                tiles << tile->toolTip();
        say(QStringLiteral("said preset-tiles ") + tiles.join(QLatin1Char('|')));
        if (cancel)
            QTest::mouseClick(cancel, Qt::LeftButton);
    }

    // What the operator reads in the window: the device tab, the tool strip's tabs and the
    // System page's buttons.
    void sayTexts()
    {
        if (QMainWindow *main = mainWindow()) {
            if (auto *device = main->findChild<QAbstractButton *>(QStringLiteral("m_Btn_Dev")))
                say(QStringLiteral("said m_Btn_Dev ") + device->text());
            for (const QString &name : {QStringLiteral("tab_0"), QStringLiteral("tab_1"), QStringLiteral("tab_2")})
                if (QAbstractButton *tab = toolTab(name))
                    say(QStringLiteral("said %1 %2").arg(name, captionOf(tab)));
            // The System page's captions, by the button's name ("Restore_factory").
            if (QWidget *system = main->findChild<QWidget *>(QStringLiteral("TooldeskSystemWidget")))
                for (QPushButton *host : system->findChildren<QPushButton *>())
                    if (host->property("CustomToolButton").toBool())
                        for (QLabel *label : host->findChildren<QLabel *>())
                            if (!label->text().isEmpty())
                                say(QStringLiteral("said system-%1 %2")
                                        .arg(host->objectName().replace(QLatin1Char(' '), QLatin1Char('_')), label->text()));
            // A file dialog as Backup and Logs open it: Qt's own texts.
            QFileDialog files(main);
            files.setOption(QFileDialog::DontUseNativeDialog);
            files.setAcceptMode(QFileDialog::AcceptSave);
            QStringList captions;
            if (auto *box = files.findChild<QDialogButtonBox *>())
                for (QAbstractButton *button : box->buttons())
                    captions << button->text();
            say(QStringLiteral("said filedialog ") + captions.join(QLatin1Char('|')));
        }
        say(QStringLiteral("done language"));
    }

    void tick()
    {
        m_sawProgress = m_sawProgress || progressShown();
        if (m_wait > 0) {
            --m_wait;
            return;
        }
        if (!m_steps.isEmpty()) {
            const std::function<void()> step = m_steps.takeFirst();
            step();
            return;
        }
        QFile language(QDir(m_folder).filePath(QStringLiteral("do-language")));
        if (language.open(QIODevice::ReadOnly)) {
            const QString name = QString::fromUtf8(language.readAll()).trimmed();
            language.remove();
            chooseLanguage(name);
            return;
        }
        if (!m_started) {
            const QString trigger = QDir(m_folder).filePath(QStringLiteral("do-survey"));
            if (!QFile::exists(trigger))
                return;
            QFile::remove(trigger);
            m_started = true;
            // The size the window takes maximised on the operator's screen.
            const QSize size = QSize(qEnvironmentVariableIntValue("LUMEO_PROBE_WIDTH"), qEnvironmentVariableIntValue("LUMEO_PROBE_HEIGHT"));
            if (QMainWindow *main = mainWindow(); main && !size.isEmpty()) {
                main->setGeometry(QRect(QPoint(0, 0), size));
                m_wait = 4;
            }
            plan();
        }
    }

    QString m_folder;
    QString m_shots;
    bool m_started = false;
    int m_wait = 0;
    int m_quiet = 0;
    int m_quietWaits = 0;
    bool m_sawProgress = false;
    std::function<void()> m_stepAgain;
    QList<std::function<void()>> m_steps;
    QList<QWidget *> m_before;
    QList<QWidget *> m_inner;
    QSet<QObject *> m_pressed;
    QPointer<QStackedWidget> m_page;
};

} // namespace

int main(int argc, char **argv)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("LUMEO_PROBE_DIR"));
    const QString shots = QString::fromLocal8Bit(qgetenv("LUMEO_PROBE_SHOTS"));
    LumeoRunHooks hooks;
    hooks.onApplication = [folder, shots](QApplication &app) {
        app.setApplicationName(QStringLiteral("Lumeo"));
        (new Survey(folder, shots))->setParent(&app);
    };
    return runApp(argc, argv, hooks);
}
