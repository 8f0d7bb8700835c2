// The input is the file: loaded, parsed and written into the models.
#include "fuzzsupport.h"

#include <project/importproject.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

QString s_path;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication *app = new QGuiApplication(*argc, *argv); // lives for the run
    Q_UNUSED(app);
    fuzzsupport::silenceQtMessages();
    static QTemporaryDir dir; // removed at exit
    s_path = dir.filePath(QStringLiteral("project.xml"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QFile file(s_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    StateModel::ImportProject importer;
    if (importer.importProject(s_path) == 0)
        importer.updateModelData();
    return 0;
}
