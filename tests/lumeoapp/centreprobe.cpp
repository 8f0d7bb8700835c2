// Lumeo's start behind its runApp seam, driven like an operator: the test drops a file
// "do-<action>" into the folder LUMEO_PROBE_DIR and the probe clicks the matching
// control of the centre panel, then prints "done <action>". Actions: take, cut,
// freeze, and speed-<tenths>: the effect speed typed into its field (the probe then
// prints the value the field shows); looks: the probe prints where the styled controls
// sit on the screen ("rect <role> <x> <y> <w> <h>"), so the test can read their pixels;
// tab-<name>: the tool strip's tab button of that object name is clicked, and the probe
// prints where the strip, its page and the navigation tree sit ("rect strip|page|tree ...").
#include <runapp.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

#include <cstdio>

namespace {

QAbstractButton *findButton(const std::function<bool(QAbstractButton *)> &match)
{
    for (QWidget *w : QApplication::allWidgets()) {
        auto *button = qobject_cast<QAbstractButton *>(w);
        if (button && button->isEnabled() && match(button))
            return button;
    }
    return nullptr;
}

void typeSpeed(const QString &folder)
{
    const QStringList triggers = QDir(folder).entryList({QStringLiteral("do-speed-*")}, QDir::Files);
    for (const QString &name : triggers) {
        QDoubleSpinBox *field = nullptr;
        for (QWidget *w : QApplication::allWidgets()) {
            auto *box = qobject_cast<QDoubleSpinBox *>(w);
            if (box && box->property("isCenter").toBool() && box->isEnabled())
                field = box;
        }
        if (!field)
            return;
        QFile::remove(QDir(folder).filePath(name));
        field->setValue(name.section(QLatin1Char('-'), 2).toInt() / 10.0);
        emit field->editingFinished();
        std::printf("done %s %.1f\n", name.mid(3).toUtf8().constData(), field->value());
        std::fflush(stdout);
    }
}

void printRect(const char *role, QWidget *w)
{
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    std::printf("rect %s %d %d %d %d\n", role, at.x(), at.y(), w->width(), w->height());
}

bool hasPropertyStarting(const QObject *o, const QStringList &prefixes)
{
    for (const QByteArray &name : o->dynamicPropertyNames())
        for (const QString &prefix : prefixes)
            if (name.startsWith(prefix.toLatin1()) && o->property(name).toBool())
                return true;
    return false;
}

// The centre tool bar's picture buttons, the tool strip's and the navigation's tabs (the
// pressed one apart), the strip's picture labels and the navigation tree's names.
void printLooks(const QString &folder)
{
    const QString trigger = QDir(folder).filePath(QStringLiteral("do-looks"));
    if (!QFile::exists(trigger))
        return;
    QFile::remove(trigger);
    for (QWidget *w : QApplication::allWidgets()) {
        if (!w->isVisible() || w->width() <= 0)
            continue;
        auto *button = qobject_cast<QPushButton *>(w);
        QWidget *parent = w->parentWidget();
        if (button && parent && parent->objectName() == QLatin1String("CenterToolWidget")
            && !button->property("isNormalButton").toBool())
            printRect("toolbar", w);
        if (auto *tab = qobject_cast<QAbstractButton *>(w); tab && tab->property("isToolDeskTab").toBool())
            printRect(tab->isChecked() ? "tab-pressed" : "tab", w);
        if (button && (w->objectName() == QLatin1String("m_Btn_Dev") || w->objectName() == QLatin1String("m_Btn_Sig")))
            printRect(button->property("isDeviceClick").toBool() || button->property("isSignalClick").toBool() ? "tab-pressed" : "tab", w);
        auto *label = qobject_cast<QLabel *>(w);
        if (label && hasPropertyStarting(label, {QStringLiteral("isToolDeskTabSet_"), QStringLiteral("ispresetimage_")}))
            printRect("stripicon", w);
        if (label && !label->text().isEmpty()) {
            for (QWidget *up = parent; up; up = up->parentWidget()) {
                if (up->objectName() == QLatin1String("TreeListFrame")) {
                    printRect("treetext", w);
                    break;
                }
            }
        }
    }
    std::printf("done looks\n");
    std::fflush(stdout);
}

void clickTab(const QString &folder)
{
    const QStringList triggers = QDir(folder).entryList({QStringLiteral("do-tab-*")}, QDir::Files);
    for (const QString &name : triggers) {
        const QString objectName = name.mid(7);
        QAbstractButton *button = findButton([&](QAbstractButton *b) {
            return b->property("isToolDeskTab").toBool() && b->objectName() == objectName && b->isVisible();
        });
        if (!button)
            continue;
        QFile::remove(QDir(folder).filePath(name));
        button->click();
        // The tabs stand in a row of their own; the strip is the frame that holds the pages.
        QWidget *strip = button->parentWidget();
        while (strip && strip->objectName() != QLatin1String("TooldeskWidgetManager"))
            strip = strip->parentWidget();
        if (!strip)
            strip = button->parentWidget();
        printRect("strip", strip);
        if (auto *pages = strip->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly))
            printRect("page", pages);
        for (QWidget *w : QApplication::allWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("TreeListFrame"))
                printRect("tree", w);
        std::printf("done %s %s\n", name.mid(3).toUtf8().constData(), button->isChecked() ? "checked" : "unchecked");
        std::fflush(stdout);
    }
}

void poll(const QString &folder)
{
    typeSpeed(folder);
    clickTab(folder);
    printLooks(folder);
    const QList<QPair<QString, std::function<bool(QAbstractButton *)>>> actions = {
        {QStringLiteral("take"), [](QAbstractButton *b) { return b->property("isTAKEOrCUT").toBool() && b->text() == QLatin1String("TAKE"); }},
        {QStringLiteral("cut"), [](QAbstractButton *b) { return b->property("isTAKEOrCUT").toBool() && b->text() == QLatin1String("CUT"); }},
        {QStringLiteral("freeze"), [](QAbstractButton *b) { return b->property("isFreezeMac").isValid(); }},
    };
    // As an operator does, the probe waits while the busy cursor shows: a TAKE or CUT
    // pressed while the last one's answer is awaited is held back by the program.
    if (const QCursor *cursor = QApplication::overrideCursor(); cursor && cursor->shape() == Qt::BusyCursor)
        return;
    for (const auto &action : actions) {
        const QString trigger = QDir(folder).filePath(QStringLiteral("do-") + action.first);
        if (!QFile::exists(trigger))
            continue;
        QAbstractButton *button = findButton(action.second);
        if (!button)
            continue;
        QFile::remove(trigger);
        button->click();
        std::printf("done %s\n", action.first.toUtf8().constData());
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char **argv)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("LUMEO_PROBE_DIR"));
    LumeoRunHooks hooks;
    hooks.onApplication = [folder](QApplication &app) {
        app.setApplicationName(QStringLiteral("Lumeo"));
        auto *timer = new QTimer(&app);
        QObject::connect(timer, &QTimer::timeout, &app, [folder] { poll(folder); });
        timer->start(100);
    };
    return runApp(argc, argv, hooks);
}
