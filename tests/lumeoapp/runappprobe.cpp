// Lumeo's start behind its runApp seam, for the tests: every message box that opens is
// answered with its OK button and its texts are printed, so a failing start can be seen
// without an operator. With LUMEO_PROBE_STAY=<button> it keeps running and answers every
// box shown without blocking its caller (the sync question) with that button, printing
// "question: <its texts>" first.
#include <runapp.h>

#include <modalanswer.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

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
        answer.reset();
        if (!qEnvironmentVariableIsSet("LUMEO_PROBE_STAY")) {
            QMetaObject::invokeMethod(&app, &QApplication::quit, Qt::QueuedConnection);
            return;
        }
        const QString button = QString::fromLocal8Bit(qgetenv("LUMEO_PROBE_STAY"));
        auto *poll = new QTimer(&app);
        QObject::connect(poll, &QTimer::timeout, [button] {
            for (QWidget *top : QApplication::allWidgets()) {
                auto *dialog = qobject_cast<QDialog *>(top);
                if (!dialog || !dialog->isVisible())
                    continue;
                for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
                    if (b->text() != button || !b->isVisible())
                        continue;
                    QStringList texts;
                    for (QLabel *label : dialog->findChildren<QLabel *>())
                        if (!label->text().isEmpty())
                            texts << label->text();
                    std::printf("question: %s\n", texts.join(QLatin1Char('|')).toUtf8().constData());
                    std::fflush(stdout);
                    b->click();
                    return;
                }
            }
        });
        poll->start(100);
    };
    const int code = runApp(argc, argv, hooks);
    if (answer && answer->allAnswered())
        std::printf("box: %s\n", answer->texts(0).join(QLatin1Char('|')).toUtf8().constData());
    return code;
}
