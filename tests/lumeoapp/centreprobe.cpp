// Lumeo's start behind its runApp seam, driven like an operator: the test drops a file
// "do-<action>" into the folder LUMEO_PROBE_DIR and the probe clicks the matching
// control of the centre panel, then prints "done <action>". Actions: take, cut,
// freeze, and speed-<tenths>: the effect speed typed into its field (the probe then
// prints the value the field shows).
#include <runapp.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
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

void poll(const QString &folder)
{
    typeSpeed(folder);
    const QList<QPair<QString, std::function<bool(QAbstractButton *)>>> actions = {
        {QStringLiteral("take"), [](QAbstractButton *b) { return b->property("isTAKEOrCUT").toBool() && b->text() == QLatin1String("TAKE"); }},
        {QStringLiteral("cut"), [](QAbstractButton *b) { return b->property("isTAKEOrCUT").toBool() && b->text() == QLatin1String("CUT"); }},
        {QStringLiteral("freeze"), [](QAbstractButton *b) { return b->property("isFreezeMac").isValid(); }},
    };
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
