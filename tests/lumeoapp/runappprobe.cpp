// Lumeo's start behind its runApp seam, for the tests: every message box that opens is
// answered with its OK button and its texts are printed, so a failing start can be seen
// without an operator.
#include <runapp.h>

#include <modalanswer.h>

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    std::unique_ptr<LumeoTest::ModalAnswer> answer;
    LumeoRunHooks hooks;
    hooks.onApplication = [&answer](QApplication &app) {
        app.setApplicationName(QStringLiteral("Lumeo")); // as the real program is named: its log folder
        const QString button = qEnvironmentVariableIsSet("LUMEO_PROBE_ANSWER")
                                   ? QString::fromLocal8Bit(qgetenv("LUMEO_PROBE_ANSWER"))
                                   : QStringLiteral("OK");
        answer = std::make_unique<LumeoTest::ModalAnswer>(LumeoTest::ModalAction::click(button));
    };
    // Once running, the probe reports what the first box showed and ends.
    hooks.beforeExec = [&answer](QApplication &app) {
        if (answer && answer->allAnswered())
            std::printf("box: %s\n", answer->texts(0).join(QLatin1Char('|')).toUtf8().constData());
        std::printf("running\n");
        std::fflush(stdout);
        QMetaObject::invokeMethod(&app, &QApplication::quit, Qt::QueuedConnection);
        answer.reset();
    };
    const int code = runApp(argc, argv, hooks);
    if (answer && answer->allAnswered())
        std::printf("box: %s\n", answer->texts(0).join(QLatin1Char('|')).toUtf8().constData());
    return code;
}
