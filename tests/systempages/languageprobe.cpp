// The language dialog on the system locale the environment gives this process: it fills
// the dialog from an empty language list (as with no translation beside the program),
// presses OK and prints what the list held and what OK reported, one line each.
#include "comboboxex.h"
#include "languageselect.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    out.setCodec("UTF-8");
    LanguageSelect dialog(nullptr, QString());
    dialog.setCompareStr(argc > 1 ? QString::fromUtf8(argv[1]) : QStringLiteral("en"));
    dialog.setLanguages({});
    for (int i = 0; i < dialog.comboBox()->count(); ++i)
        out << "listed " << dialog.comboBox()->itemText(i) << '\n';
    QObject::connect(&dialog, &LanguageSelect::signal_LanguageChanged,
                     [&out](const QString &code) { out << "sent " << code << '\n'; });
    dialog.show();
    dialog.on_pushButton_ok_clicked();
    out << (dialog.isVisible() ? "shown" : "hidden") << '\n';
    return 0;
}
