#pragma once

#include <gtest/gtest.h>

#include "lumeoresource.h"
#include "structcabinet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QTextDocument>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QStyle>
#include <QToolButton>
#include <QVector>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <ostream>

namespace WidgetTest {

// Records the emissions of several signals of one or more objects in one ordered list,
// as "name(arg,arg)", so a test can compare the whole sequence an edit produced.
class SignalLog
{
public:
    SignalLog()
        : m_context(std::make_unique<QObject>())
    {
    }

    template <typename Obj, typename Base, typename... Args>
    void watch(Obj *object, void (Base::*signal)(Args...), const QString &name)
    {
        QObject::connect(object, signal, m_context.get(), [this, name](Args... args) {
            QStringList parts;
            ((parts << text(args)), ...);
            m_entries << name + QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
        });
    }

    QStringList entries() const { return m_entries; }
    QStringList take()
    {
        QStringList out = m_entries;
        m_entries.clear();
        return out;
    }

private:
    static QString text(int v) { return QString::number(v); }
    static QString text(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString text(double v) { return QString::number(v, 'g', 10); }
    static QString text(float v) { return QString::number(double(v), 'g', 7); }
    static QString text(const QString &v) { return v; }
    static QString text(const QSize &v) { return QStringLiteral("%1x%2").arg(v.width()).arg(v.height()); }
    static QString text(const QRect &v)
    {
        return QStringLiteral("%1 %2 %3 %4").arg(v.x()).arg(v.y()).arg(v.width()).arg(v.height());
    }
    static QString text(const StructCabinet &v) { return QStringLiteral("cabinet count %1").arg(v.count); }

    std::unique_ptr<QObject> m_context;
    QStringList m_entries;
};

inline void sendEnter(QWidget *w)
{
    QEvent e(QEvent::Enter);
    QCoreApplication::sendEvent(w, &e);
}

inline void sendLeave(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
}

inline QString screenshotDir()
{
    const QString dir = QStringLiteral(LUMEO_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    return dir;
}

// The colour most pixels of the image have.
inline QRgb dominantColour(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    return best;
}

inline int differingPixels(const QImage &image, const QRect &area, QRgb background)
{
    int count = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAbs(qRed(p) - qRed(background)) + qAbs(qGreen(p) - qGreen(background))
                    + qAbs(qBlue(p) - qBlue(background)) > 60)
                ++count;
        }
    return count;
}

// Grabs `widget`, writes it into the build folder as <name>.png, and checks that the
// picture is not one flat colour and that every part in `parts` has drawn something
// (pixels far from the picture's main colour) inside its own rectangle.
inline void checkScreenshot(QWidget *widget, const QString &name, const QList<QWidget *> &parts)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull()) << name.toStdString();
    ASSERT_TRUE(image.save(screenshotDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
    const QRgb background = dominantColour(image);
    EXPECT_GT(differingPixels(image, image.rect(), background), 0) << name.toStdString() << " is one flat colour";
    for (QWidget *part : parts) {
        const QRect area(part->mapTo(widget, QPoint(0, 0)), part->size());
        EXPECT_GT(differingPixels(image, area, background), 3)
            << name.toStdString() << ": nothing drawn in " << part->metaObject()->className() << " "
            << part->objectName().toStdString();
    }
}

// Visible captions whose text does not fit their width, as "class 'text' needed>room".
inline QStringList cutCaptions(QWidget *dialog)
{
    QStringList cut;
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(dialog))
            continue;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->wordWrap() || !label->pixmap(Qt::ReturnByValue).isNull()
                || Qt::mightBeRichText(label->text()))
                continue;
            text = label->text();
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            text = button->text();
        }
        // Only words: numbers and the address box's dots read the same in both languages.
        if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }) || w->toolTip() == text)
            continue;
        // A button's hint adds margins and floors of its own, so it needs at most its
        // indicator or a small frame beside its text.
        int needed = w->sizeHint().width();
        int room = w->width();
        if (qobject_cast<QLabel *>(w)) {
            needed = w->fontMetrics().horizontalAdvance(text);
            room = w->contentsRect().width();
        } else if (qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w)) {
            const bool radio = qobject_cast<QRadioButton *>(w);
            const int indicator = w->style()->pixelMetric(
                radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, w);
            const int spacing = w->style()->pixelMetric(
                radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
            needed = qMin(needed, indicator + spacing + w->fontMetrics().horizontalAdvance(text));
        } else if (qobject_cast<QPushButton *>(w) || qobject_cast<QToolButton *>(w)) {
            const auto *button = static_cast<QAbstractButton *>(w);
            needed = qMin(needed, w->fontMetrics().horizontalAdvance(text) + 8
                                      + (button->icon().isNull() ? 0 : button->iconSize().width() + 4));
        }
        if (needed > room)
            cut << QStringLiteral("%1 '%2' %3>%4").arg(w->metaObject()->className(), text).arg(needed).arg(room);
    }
    return cut;
}

// Installs the application style sheet once for the widget tests.
class StyleEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { LumeoResource::applyApplicationStyleSheet(qApp); }
};

} // namespace WidgetTest

namespace WidgetTest {

// A text that measures exactly `target` pixels in `metrics`, built from a few plain
// characters; empty when the font cannot make that width.
inline QString textOfWidth(const QFontMetrics &metrics, int target)
{
    // Advances are fractional, so measure real candidates: runs of two characters.
    const QString chars = QStringLiteral("mnoeil.:abdkW0");
    for (QChar a : chars)
        for (QChar b : chars)
            for (int p = 0; p <= 30; ++p)
                for (int q = 0; q <= 30; ++q) {
                    if (p + q == 0)
                        continue;
                    const QString text = QString(p, a) + QString(q, b);
                    const int w = metrics.horizontalAdvance(text);
                    if (w == target)
                        return text;
                    if (w > target)
                        break;
                }
    return QString();
}

} // namespace WidgetTest

// Readable QString and QStringList values in test failures.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace WidgetTest {

// Types any text, CJK included, one key event per character (QTest handles ASCII only).
inline void typeText(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &release);
    }
}

} // namespace WidgetTest
inline void PrintTo(const QSize &s, std::ostream *os)
{
    *os << s.width() << "x" << s.height();
}
inline void PrintTo(const QPoint &p, std::ostream *os)
{
    *os << "(" << p.x() << "," << p.y() << ")";
}
inline void PrintTo(const QRect &r, std::ostream *os)
{
    *os << "(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
}
