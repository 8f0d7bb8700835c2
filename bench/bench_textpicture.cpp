// Text layers rendered into device pictures: time and peak memory of one picture beside
// the raw size of the picture it makes (width x height x 4 bytes). Run by hand.
#include <windowitemmanager.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QImage>

#include <cstdlib>

namespace {

constexpr int kBudget = 8847360; // the default pixel budget of a layer
constexpr int kMaxWidth = 8192;

long statusKb(const char *key)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLong();
    return -1;
}

// Resets the high-water mark so that it measures what follows.
void resetPeak()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

void BM_TextToPicture(benchmark::State &state)
{
    const int height = int(state.range(0));
    const QFont font(QStringLiteral("DejaVu Sans"));
    const QString text = QStringLiteral("Welcome to the evening show, doors open at seven");
    int width = 0;
    double peakKb = 0;
    for (auto _ : state) {
        resetPeak();
        const long before = statusKb("VmRSS:");
        QImage picture = WindowItemManager::renderTextPicture(text, font, 100, 1.0, height, 0, kBudget, kMaxWidth,
                                                              &width);
        QByteArray bytes = WindowItemManager::oneBitPictureBytes(picture);
        benchmark::DoNotOptimize(bytes.data());
        peakKb = std::max(peakKb, double(statusKb("VmHWM:") - before));
    }
    const double raw = double(width) * height * 4;
    state.counters["width"] = width;
    state.counters["raw_MB"] = raw / 1e6;
    state.counters["peak_MB"] = peakKb * 1024 / 1e6;
    state.counters["peak_per_raw"] = peakKb * 1024 / raw;
    state.counters["target_per_raw"] = 3;
}
BENCHMARK(BM_TextToPicture)->Arg(300)->Arg(1080)->Arg(2160)->Arg(4096)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
