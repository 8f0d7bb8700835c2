/*
 * Builds the property panel and makes the pixels of a chosen colour range transparent in the
 * current page's picture. Slider moves and colours picked with the mouse both end in m_keyColorLow
 * and m_keyColorHigh, from which slot_applyDataForDataModel computes the keyed picture. It starts
 * from the unkeyed copy stored per picture number, never from the last result, so a range can be
 * narrowed again and a reset can bring the original back. The hover slots show or hide the small
 * colour probe that follows the mouse.
 */
#include "osdexporttool.h"

#include "doubleslider.h"
#include "toolchooser.h"
#include "videocontrolosd.h"

#include "checkboxex.h"
#include "custommegbox.h"
#include "labelex.h"
#include "publicbase.h"
#include "pushbuttonex.h"
#include "tablewidgetex.h"

#include <QFrame>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace PictureTool {

namespace {

// Takes any style sheet colour text; callers pass both "#rrggbb" from QColor::name() and
// "rgb(r,g,b)".
QString colourStyle(const QString &colour)
{
    return "background-color:" + colour
           + ";border-width: 1px;border-color: rgb(22,22,22);border-style: solid;border-radius: 3px;";
}

QLabel *line(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setFixedHeight(1);
    // 16777215 is Qt's QWIDGETSIZE_MAX, which means no limit on the width.
    l->setMaximumWidth(16777215);
    l->setProperty("isLumeo", true);
    l->setProperty("isLabelLine", true);
    return l;
}

QLabel *centred(QWidget *parent, const QString &text, int w, int h)
{
    auto *l = new QLabel(text, parent);
    l->setFixedSize(w, h);
    l->setAlignment(Qt::AlignCenter);
    l->setProperty("isLumeo", true);
    l->setProperty("isCenter", true);
    return l;
}

} // namespace

// Needs m_propertyFrame to exist and may run only once, because a widget accepts a single layout.
// The frame is the parent of the widgets made here and deletes them with itself.
void OSDExportTool::initPropety()
{
    QFrame *f = m_propertyFrame;
    auto *layout = new QVBoxLayout(f);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);

    m_propertyTitle = new QLabel(tr("属性"), f);
    m_propertyTitle->setFixedHeight(25);
    m_propertyTitle->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_propertyTitle->setProperty("isLumeo", true);
    m_propertyTitle->setProperty("isCenter", true);
    layout->addWidget(m_propertyTitle);
    layout->addWidget(line(f));

    auto *colourRow = new QHBoxLayout;
    colourRow->setSpacing(0);
    colourRow->setContentsMargins(8, 10, 8, 10);
    m_currentColorCaption = new QLabel(tr("当前色"), f);
    // At least 50 wide: "Current Color" needs more, taken from the colour text's room.
    m_currentColorCaption->setMinimumSize(50, 22);
    m_currentColorCaption->setMaximumHeight(22);
    m_currentColorCaption->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_currentColorCaption->setProperty("isLumeo", true);
    m_currentColorCaption->setProperty("isWhiteLabel", true);
    m_currentColorSwatch = new QLabel(f);
    m_currentColorSwatch->setFixedSize(30, 22);
    m_currentColorSwatch->setProperty("isLumeo", true);
    m_currentColorSwatch->setProperty("isCurrentSelect", true);
    // centred() fixes the width at 100; lowering the minimum afterwards lets the label shrink to
    // between 72 and 100 when the caption needs room.
    m_currentColorText = centred(f, "(--,--,--)", 100, 23);
    m_currentColorText->setMinimumWidth(72); // "(255,255,255)" at the panel's font
    colourRow->addWidget(m_currentColorCaption);
    colourRow->addSpacing(3);
    colourRow->addWidget(m_currentColorSwatch);
    colourRow->addSpacing(2);
    colourRow->addWidget(m_currentColorText);
    layout->addLayout(colourRow);
    layout->addWidget(line(f));

    auto *rangeBlock = new QVBoxLayout;
    rangeBlock->setSpacing(3);
    rangeBlock->setContentsMargins(0, 10, 0, 10);
    auto *rangeTitle = new QHBoxLayout;
    rangeTitle->setSpacing(6);
    rangeTitle->setContentsMargins(8, 0, 8, 0);
    rangeTitle->addWidget(centred(f, tr("扣色范围调整"), 170, 22));
    rangeTitle->addStretch();
    rangeBlock->addLayout(rangeTitle);
    auto *columns = new QHBoxLayout;
    columns->setSpacing(2);
    columns->setContentsMargins(8, 0, 8, 0);
    auto column = [] {
        auto *c = new QVBoxLayout;
        c->setSpacing(3);
        c->setContentsMargins(0, 0, 0, 0);
        return c;
    };
    // Four separate columns, not a grid: the R, G and B rows line up only because each widget in
    // them is 22 high and the columns share one spacing. Change a height in all of them or in
    // none.
    QVBoxLayout *letters = column();
    QVBoxLayout *sliders = column();
    QVBoxLayout *mins = column();
    QVBoxLayout *maxs = column();
    for (const char *letter : {"R", "G", "B"})
        letters->addWidget(centred(f, letter, 10, 22));
    m_sliderRed = new DoubleSlider(f, QColor(255, 0, 0));
    m_sliderGreen = new DoubleSlider(f, QColor(0, 255, 0));
    m_sliderBlue = new DoubleSlider(f, QColor(0, 0, 255));
    for (DoubleSlider *s : {m_sliderRed, m_sliderGreen, m_sliderBlue}) {
        s->setFixedHeight(22);
        sliders->addWidget(s);
    }
    // These slots write to the minimum and maximum labels created just below, so no slider value
    // may change until those exist.
    connect(m_sliderRed, &DoubleSlider::signal_valueChanged, this, &OSDExportTool::slot_setColorR);
    connect(m_sliderGreen, &DoubleSlider::signal_valueChanged, this, &OSDExportTool::slot_setColorG);
    connect(m_sliderBlue, &DoubleSlider::signal_valueChanged, this, &OSDExportTool::slot_setColorB);
    m_labelRedMin = centred(f, "0", 23, 22);
    m_labelGreenMin = centred(f, "0", 23, 22);
    m_labelBlueMin = centred(f, "0", 23, 22);
    m_labelRedMax = centred(f, "255", 23, 22);
    m_labelGreenMax = centred(f, "255", 23, 22);
    m_labelBlueMax = centred(f, "255", 23, 22);
    for (QLabel *l : {m_labelRedMin, m_labelGreenMin, m_labelBlueMin})
        mins->addWidget(l);
    for (QLabel *l : {m_labelRedMax, m_labelGreenMax, m_labelBlueMax})
        maxs->addWidget(l);
    columns->addLayout(letters);
    columns->addLayout(sliders, 1);
    columns->addSpacing(8);
    columns->addLayout(mins);
    columns->addLayout(maxs);
    rangeBlock->addLayout(columns);
    layout->addLayout(rangeBlock);
    layout->addWidget(line(f));

    auto *fillRow = new QHBoxLayout;
    fillRow->setSpacing(6);
    fillRow->setContentsMargins(8, 10, 8, 10);
    m_fillColorCaption = new QLabel(tr("填充色"), f);
    m_fillColorCaption->setFixedSize(50, 22);
    auto *swatch = new LabelEx(f);
    swatch->setFixedSize(40, 22);
    swatch->setAlignment(Qt::AlignCenter);
    swatch->setProperty("isLumeo", true);
    swatch->setProperty("isCurrentSelect", true);
    connect(swatch, &LabelEx::signal_mouseclicked, this, &OSDExportTool::slot_displayColorFormColorDialog);
    m_fillColorSwatch = swatch;
    fillRow->addWidget(m_fillColorCaption);
    fillRow->addStretch();
    fillRow->addWidget(m_fillColorSwatch);
    fillRow->addSpacing(100);
    layout->addLayout(fillRow);
    m_fillColorLine = line(f);
    layout->addWidget(m_fillColorLine);

    auto *keyRow = new QHBoxLayout;
    keyRow->setSpacing(6);
    keyRow->setContentsMargins(8, 10, 8, 10);
    // No slot is connected here; the state is read when a keying pass or a reset fills the record.
    m_keyEnableCheck = new CheckBoxEx(f);
    m_keyEnableCheck->setText(tr("扣色启用"));
    m_keyEnableCheck->setFixedSize(75, 22);
    m_keyEnableCheck->setFontColor(QColor(220, 220, 220));
    auto *reset = new PushButtonEx(f, PushButtonEx::Btn_Activated);
    reset->setText(tr("重置"));
    reset->setFixedSize(60, 28);
    reset->setProperty("isLumeo", true);
    reset->setProperty("isReset", true);
    connect(reset, &QPushButton::clicked, this, &OSDExportTool::slot_Resetbutton);
    m_btnReset = reset;
    keyRow->addWidget(m_keyEnableCheck);
    keyRow->addStretch();
    keyRow->addWidget(m_btnReset);
    layout->addLayout(keyRow);
    layout->addStretch();
}

// x is the lower and y the upper bound of red. Both must be stored before the keying pass, which
// reads the two colour fields and not the sliders. Green and blue work the same way, so each move
// of a slider keys the page again.
void OSDExportTool::slot_setColorR(int x, int y)
{
    m_labelRedMin->setText(QString::number(x));
    m_labelRedMax->setText(QString::number(y));
    m_keyColorLow.setRed(x);
    m_keyColorHigh.setRed(y);
    slot_applyDataForDataModel();
}

void OSDExportTool::slot_setColorG(int x, int y)
{
    m_labelGreenMin->setText(QString::number(x));
    m_labelGreenMax->setText(QString::number(y));
    m_keyColorLow.setGreen(x);
    m_keyColorHigh.setGreen(y);
    slot_applyDataForDataModel();
}

void OSDExportTool::slot_setColorB(int x, int y)
{
    m_labelBlueMin->setText(QString::number(x));
    m_labelBlueMax->setText(QString::number(y));
    m_keyColorLow.setBlue(x);
    m_keyColorHigh.setBlue(y);
    slot_applyDataForDataModel();
}

// Works in place and clears only the alpha; red, green and blue stay. Both bounds are inclusive
// and all three channels must match. With low (0,0,0) and high (40,40,40), a pixel (40,12,0)
// becomes transparent while (41,0,0) is kept. The full range 0 to 255 therefore hides the entire
// picture.
void OSDExportTool::changePixPic(QImage &picture)
{
    if (!picture.hasAlphaChannel())
        return; // a keyed pixel of a format without alpha keeps its look
    const int lr = m_keyColorLow.red(), lg = m_keyColorLow.green(), lb = m_keyColorLow.blue();
    const int hr = m_keyColorHigh.red(), hg = m_keyColorHigh.green(), hb = m_keyColorHigh.blue();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            QColor c = picture.pixelColor(x, y);
            if (c.red() >= lr && c.red() <= hr && c.green() >= lg && c.green() <= hg && c.blue() >= lb
                && c.blue() <= hb) {
                c.setAlpha(0);
                picture.setPixelColor(x, y, c);
            }
        }
    }
}

void OSDExportTool::slot_applyDataForDataModel()
{
    const int number = currentPageNumber();
    for (OSDItem *item : currentItems()) {
        // Texts are never keyed.
        if (item->getIsTextIterm())
            break;
        // The first pass saves the picture before it is overwritten below. The copy belongs to the
        // picture number, so whoever puts another picture on the page must drop it, or the next
        // pass would bring the old picture back.
        if (!m_unkeyedImages.contains(number))
            m_unkeyedImages.insert(number, item->getImage());
        // ARGB32 supplies the alpha channel without which changePixPic returns at once. QImage is
        // copied on write, so keying pic leaves the stored original untouched.
        QImage pic = m_unkeyedImages.value(number).convertToFormat(QImage::Format_ARGB32);
        changePixPic(pic);
        item->setImage(pic, item->getBHasImage());
        item->setPixmap(QPixmap::fromImage(pic));
        // The record carries the picture twice, as an image and as device bytes, and both must
        // follow the keyed result. The fill colour is only noted in the record; no pixel is
        // painted with it here.
        if (VideoControlOSD *record = item->getvideoControlOSD()) {
            record->setImageValue(pic);
            encodeInto(record, pic, 0);
            record->setSelectColor(m_fillColor);
            record->setIsSelectColor(m_keyEnableCheck->isChecked());
        }
    }
}

void OSDExportTool::slot_displayColorFormColorDialog()
{
    const QColor colour = ToolChooser::instance()->color(this, m_fillColor);
    // A cancelled dialog returns an invalid colour, which leaves the fill colour as it was.
    if (!colour.isValid())
        return;
    m_fillColor = colour;
    m_fillColorSwatch->setStyleSheet(colourStyle(colour.name()));
}

// Puts the panel back to its starting values and restores the unkeyed picture of the current page
// only. The picture is restored after the sliders have moved, so the result of a keying pass they
// might set off is overwritten.
void OSDExportTool::slot_Resetbutton()
{
    const struct
    {
        DoubleSlider *slider;
        QLabel *min;
        QLabel *max;
    } channels[] = {{m_sliderRed, m_labelRedMin, m_labelRedMax},
                    {m_sliderGreen, m_labelGreenMin, m_labelGreenMax},
                    {m_sliderBlue, m_labelBlueMin, m_labelBlueMax}};
    for (const auto &c : channels) {
        c.slider->setMaxValue(255);
        c.min->setText("0");
        c.slider->setMinValue(0);
        c.max->setText("255");
    }
    m_currentColorSwatch->setProperty("isLumeo", true);
    m_currentColorSwatch->setProperty("isCurrentSelect", true);
    m_currentColorText->setText("(--,--,--)");
    m_fillColorSwatch->setStyleSheet(colourStyle(QColor(0, 0, 0).name()));
    m_fillColor = QColor(0, 0, 0, 255);
    // The full range stands for "nothing chosen yet", but changePixPic would match every pixel
    // with it. For that reason no keying pass may follow here; the stored picture is put back
    // directly.
    m_keyColorLow = QColor(0, 0, 0, 255);
    m_keyColorHigh = QColor(255, 255, 255, 255);
    const int number = currentPageNumber();
    // Without a stored copy the page has never been keyed and already shows its original.
    if (m_unkeyedImages.contains(number)) {
        QImage picture = m_unkeyedImages.value(number);
        for (OSDItem *item : currentItems()) {
            item->setImage(picture, item->getBHasImage());
            item->setPixmap(QPixmap::fromImage(picture));
            if (VideoControlOSD *record = item->getvideoControlOSD()) {
                record->setImageValue(picture);
                encodeInto(record, picture, 0);
                record->setSelectColor(m_fillColor);
                record->setIsSelectColor(m_keyEnableCheck->isChecked());
            }
        }
    }
    CustomMegBox::informationMessageBox(
        this, tr("提示"), "OSD" + QString::number(m_tabWidget->currentIndex() + 1) + tr(" 已经复位成功。"),
        tr("OK"));
}

// x and y place the probe, PicX and PicY name the pixel under the mouse. The call updates the
// probe and, after a click has armed m_colorPickPending, also takes the pixel's colour as the new
// key range.
void OSDExportTool::slot_setColorOfMouse(double x, double y, double PicX, double PicY)
{
    if (!m_isSupportImgEdit) {
        if (m_colorProbe)
            m_colorProbe->hide();
        return;
    }
    const QPoint p(qRound(x), qRound(y));
    for (OSDItem *item : currentItems()) {
        const QImage image = item->getImage();
        const QPoint at{int(PicX), int(PicY)};
        if (!image.valid(at))
            continue;
        // Building a QColor from a QRgb ignores the alpha, so a pixel that is already keyed out
        // still reports its own colour.
        const QColor c(image.pixel(at));
        const QString t = QString("(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
        const QString style = colourStyle("rgb" + t);
        if (m_colorPickPending) {
            m_currentColorSwatch->setStyleSheet(style);
            m_currentColorText->setText(t);
            // The sliders are set through their Nosignal setters, with labels and bounds written
            // by hand, so that all three channels change together and one keying pass is enough.
            // Low and high become equal: picking (12,200,7) keys only pixels of exactly that
            // colour until a slider widens the range.
            const struct
            {
                DoubleSlider *slider;
                QLabel *min;
                QLabel *max;
                int value;
            } channels[] = {{m_sliderRed, m_labelRedMin, m_labelRedMax, c.red()},
                            {m_sliderGreen, m_labelGreenMin, m_labelGreenMax, c.green()},
                            {m_sliderBlue, m_labelBlueMin, m_labelBlueMax, c.blue()}};
            for (const auto &ch : channels) {
                ch.slider->setValueMaxOutNosignal(ch.value);
                ch.slider->setValueMinOutNosignal(ch.value);
                ch.min->setText(QString::number(ch.value));
                ch.max->setText(QString::number(ch.value));
            }
            m_keyColorLow = QColor(c.red(), c.green(), c.blue(), 255);
            m_keyColorHigh = m_keyColorLow;
            slot_applyDataForDataModel();
            // Cleared only once a pixel was really taken; a position outside the picture leaves
            // the pick armed for a later call.
            m_colorPickPending = false;
        }
        if (m_colorProbe) {
            m_colorProbe->move(mapToParent(p) + QPoint(0, 122));
            m_colorProbeText->setText(t);
            m_colorProbeSwatch->setStyleSheet(style);
        }
    }
}

void OSDExportTool::slot_mouseClicked()
{
    // Assigned rather than just set, so a click in a text or background dialog, or without image
    // editing, disarms the pick.
    m_colorPickPending = m_isSupportImgEdit && (m_toolType == OSD || m_toolType == LOGO);
}

void OSDExportTool::slot_itemHoverEnter(QPointF)
{
    if (!m_colorProbe)
        return;
    if (!m_isSupportImgEdit || m_toolType == BKG)
        m_colorProbe->hide();
    else if (m_colorProbe->isHidden())
        m_colorProbe->show();
}

void OSDExportTool::slot_itemHoverLeave(QPointF pos)
{
    if (!m_colorProbe)
        return;
    if (!m_isSupportImgEdit) {
        m_colorProbe->hide();
        return;
    }
    // The item reports leaving also when the mouse only crosses into the view's scroll bars.
    const QPoint p(int(pos.x()), int(pos.y()));
    QGraphicsView *view = pageView(m_tabWidget->currentIndex());
    // The 13 pixels at the right and bottom are left out for the scroll bars. In a view 400 wide,
    // x counts as visible from 0 to 386, so leaving at 380 over a larger picture keeps the probe
    // and leaving at 390 hides it. Without a view the rectangle is empty and contains no point.
    const QRect visible = view ? QRect(0, 0, view->width() - 13, view->height() - 13) : QRect();
    for (OSDItem *item : currentItems()) {
        const QImage image = item->getImage();
        const bool inside = QRect(0, 0, image.width(), image.height()).contains(p) && visible.contains(p);
        if (inside) {
            if (m_colorProbe->isHidden())
                m_colorProbe->show();
        } else {
            m_colorProbe->hide();
        }
    }
}

// Concerns the scroll bars of the pages, not the colour sliders: each page that has a view is
// scrolled back to its top left corner.
void OSDExportTool::slot_updataAllslider()
{
    for (int pos = 0; pos < m_tabWidget->count(); ++pos)
        if (QGraphicsView *view = pageView(pos)) {
            view->verticalScrollBar()->setValue(0);
            view->horizontalScrollBar()->setValue(0);
        }
}

} // namespace PictureTool
