/*
 * Builds one canvas out of a scene, a view on it, a title bar and a zoom label, and passes the
 * panel's requests on to the scene. The constructor makes the scene before the view and wires the
 * editing signals by kind; initWidget must follow once, as the title bar and stretch button are
 * null and nothing is laid out until it has run. Scale changes go from the view to the label, size
 * changes lead back to a new fit, and selection changes go from the scene to the plug-in.
 */
#include "containerwidget.h"

#include "deviceitemmanager.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "programplugin.h"

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <capabilityproperties.h>

#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtMath>

namespace {

// The text reaches translate() as a variable, which lupdate cannot collect; callers therefore mark
// their literals with QT_TRANSLATE_NOOP, under this same context name.
QString trWindow(const char *text)
{
    return QCoreApplication::translate("WindowWidgetTranslate", text);
}

} // namespace

ContainerWidget::ContainerWidget(int kind, QWidget *parent)
    : QFrame(parent)
    , m_kind(kind)
{
    // Leaves a strip of 2 pixels at the sides and the bottom that the layout does not cover, so
    // the PVW or PGM background colour shows there as a border.
    setContentsMargins(2, 0, 2, 2);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_scene = new GraphicsScene;
    m_scene->setContainerWidget(this);
    // Until the view exists getScale answers 1.0, so the scene may ask for the scale as early as
    // this.
    m_scene->setScaleSource([this] { return getScale(); });
    // Has to come before getIsSupportPGMEdit below, which reads the mode back from the scene and
    // not from m_kind.
    m_scene->setCurMode(static_cast<signed char>(kind));
    updateSceneSize();
    m_view = new GraphicsView(m_scene, this);
    m_mainLayout = new QVBoxLayout;
    m_viewArea = new QGridLayout;
    m_scaleLabel = new QLabel(this);
    m_scaleLabel->setAttribute(Qt::WA_TranslucentBackground);
    // The label lies over the view in the same grid cell; clicks on it must go through to the
    // canvas.
    m_scaleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_scaleLabel->setContentsMargins(0, 0, 16, 16);
    m_scaleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scaleLabel->setProperty("isLumeo", true);
    m_scaleLabel->setProperty("isScaleLabel", true);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_viewArea->setContentsMargins(0, 0, 0, 0);
    if (kind <= PvwCanvas || (kind == PgmCanvas && getIsSupportPGMEdit())) {
        connectEditing();
        // Made here only: a later change of kind keeps it as it is.
        connect(m_scene, &GraphicsScene::signal_IsShowSwapWindow, this, &ContainerWidget::signal_IsShowSwapWindow);
    }
    if (kind == PgmCanvas) {
        connect(m_scene, &GraphicsScene::signals_EnablePVWWhenTAKE, this, &ContainerWidget::signals_EnablePVWWhenTAKE);
        connect(m_scene, &GraphicsScene::signals_EnablePVMWhenSliderTAKE, this,
                &ContainerWidget::signals_EnablePVMWhenSliderTAKE);
    }
}

ContainerWidget::~ContainerWidget()
{
    // The scene's teardown reports the selection of items it is destroying (and by then the
    // plug-in may be gone): none of it reaches this container or anyone else.
    disconnect(m_scene, nullptr, this, nullptr);
    m_scene->blockSignals(true);
    m_scene->setScaleSource(nullptr);
    m_scene->setContainerWidget(nullptr);
    // The view goes before the scene it shows. It is a child widget too, but deleting it here
    // takes it out of the parent's child list, so it is not freed twice.
    delete m_view;
    m_view = nullptr;
    delete m_scene;
    m_scene = nullptr;
}

// These are plain connections: calling this twice without disconnectEditing in between would run
// each slot twice per signal.
void ContainerWidget::connectEditing()
{
    connect(m_scene, &QGraphicsScene::selectionChanged, this, &ContainerWidget::slot_selectItemChanged);
    connect(m_scene, &GraphicsScene::signal_presetDataIsEmpty, this, &ContainerWidget::signal_presetDataIsEmpty);
}

void ContainerWidget::disconnectEditing()
{
    disconnect(m_scene, &QGraphicsScene::selectionChanged, this, &ContainerWidget::slot_selectItemChanged);
    disconnect(m_scene, &GraphicsScene::signal_presetDataIsEmpty, this, &ContainerWidget::signal_presetDataIsEmpty);
}

void ContainerWidget::initWidget()
{
    m_scaleLabel->setText(QStringLiteral("100%"));
    m_titleLabel = new QLabel;
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFixedHeight(28);
    m_titleBar = new QFrame(this);
    m_titleBar->setAttribute(Qt::WA_TranslucentBackground);
    adjustWidgetStyle();
    m_viewArea->addWidget(m_view, 0, 0);
    m_viewArea->addWidget(m_scaleLabel, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    m_viewArea->setSpacing(0);
    m_titleBar->setContentsMargins(0, 0, 0, 0);
    m_titleBar->setFixedHeight(28);
    m_stretchButton = new QPushButton(this);
    m_stretchButton->setFixedSize(26, 26);
    isShowStretchUpDown(false);
    auto *row = new QHBoxLayout(m_titleBar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(m_titleLabel, 0, Qt::AlignCenter);
    row->addStretch();
    row->addWidget(m_stretchButton);
    m_mainLayout->setSpacing(0);
    m_mainLayout->addWidget(m_titleBar);
    m_mainLayout->addLayout(m_viewArea);
    setLayout(m_mainLayout);
    connect(m_view, &Programming::IGraphicsView::signal_viewScaleChanged, this,
            &ContainerWidget::slot_recvViewScaleChanged);
    connect(m_view, &Programming::IGraphicsView::signal_viewSizeChanged, this,
            &ContainerWidget::slot_calculateZoomSize);
    // Loaded after the view's signals are connected, so a scale or size change during the load
    // still reaches the label and the fit.
    m_scene->initData();
    m_scene->update();
    update();
    // Only a PGM canvas in work model 1 can be folded; elsewhere the button stays blank, disabled
    // and unconnected.
    const bool takeModePgm = m_kind == PgmCanvas && m_scene->getWorkModel() == 1;
    if (takeModePgm)
        connect(m_stretchButton, &QPushButton::clicked, this, &ContainerWidget::slot_Stretching);
    isShowStretchUpDown(takeModePgm);
}

// Works on the decimal text: 43840 has five digits and starts with 4, giving 5 x 10^4 = 50000. An
// exact value goes up as well, so 40000 also gives 50000. 1000000 would become 2000000 and is cut
// to kMaximumSceneSide. The largest int gives 3000000000, which only the double can hold until
// that cut.
int ContainerWidget::roundUpLeadingDigit(int value)
{
    if (value <= 0)
        return 0;
    const QString text = QString::number(value);
    const int d = text.at(0).digitValue();
    double rounded = (d + 1) * qPow(10.0, text.size() - 1);
    return rounded > kMaximumSceneSide ? kMaximumSceneSide : int(rounded);
}

// Only the first selected device counts. Without a capability that allows windows anywhere, the
// scene stays 40000 by 40000. With a maximum width of 20000 and a right limit of 1920, w is 43840
// and the scene becomes 50000 wide; 15000 and 1920 give 33840, which rounds to 40000, just the
// minimum.
void ContainerWidget::updateSceneSize()
{
    int width = kMinimumSceneSide, height = kMinimumSceneSide;
    auto *book = StateModel::DeviceBookModel::getInstance();
    const auto &devices = book->getCurSelDevice()->getDeviceData();
    if (!devices.isEmpty()) {
        DeviceCapability *capability = book->getDeviceXmlConfigInfo(devices.first());
        windowProperty *window = capability ? capability->getWindowProperty() : nullptr;
        if (window && window->getAnyPositionWindow()) {
            // Counted in whole digits; a negative extent counts as none.
            const qint64 w = 2 * (qint64(window->getWindowMaxWidth()) + window->getWindowRightX());
            const qint64 h = 2 * (qint64(window->getWindowMaxHeight()) + window->getWindowDownY());
            // The bound to 0..1000000 comes before the cast, so narrowing the 64-bit extent to int
            // cannot overflow.
            width = qMax(width, roundUpLeadingDigit(int(qBound<qint64>(0, w, kMaximumSceneSide))));
            height = qMax(height, roundUpLeadingDigit(int(qBound<qint64>(0, h, kMaximumSceneSide))));
        }
    }
    m_scene->setSize(width, height);
}

// Judges by the scene's current mode, so setCurMode must already have been called for the kind in
// question. Only mode 2 can be refused: work model 1 asks one scene setting and 0 another, while
// any other model allows editing.
bool ContainerWidget::getIsSupportPGMEdit()
{
    if (!m_scene)
        return false;
    const int w = m_scene->getWorkModel();
    const signed char m = m_scene->getCurMode();
    if (w == 1)
        return m != 2 || m_scene->isSupportSplittingPGMEdit();
    if (w == 0)
        return m != 2 || m_scene->isSupportPGMEdit();
    return true;
}

void ContainerWidget::adjustWidgetStyle()
{
    if (m_kind == SingleCanvas) {
        if (m_titleBar)
            m_titleBar->hide();
        setProperty("isLumeo", true);
        setProperty("isNoneBorder", true);
        return;
    }
    if (m_titleBar)
        m_titleBar->show();
    if (m_titleLabel) {
        m_titleLabel->setText(m_kind == PvwCanvas ? QStringLiteral("PVW") : QStringLiteral("PGM"));
        m_titleLabel->setProperty("isLumeo", true);
        m_titleLabel->setProperty("isContainTitle", true);
    }
    QPalette p = palette();
    p.setBrush(QPalette::All, backgroundRole(),
               QBrush(m_kind == PvwCanvas ? QColor(40, 150, 21) : QColor(194, 68, 56), Qt::SolidPattern));
    setPalette(p);
    setAutoFillBackground(true);
    m_view->setProperty("isLumeo", true);
    m_view->setProperty("isNoneBorder", true);
}

// %1 takes the button state: empty first, then hover, pressed and disabled. The image name gets a
// suffix, so "stretchup" becomes stretchupmac in the first three rules and stretchupdisablemac in
// the last.
QString ContainerWidget::stretchStyle(const QString &image)
{
    const QString url = QStringLiteral("QPushButton%1{border-image: url(:/toolwidget/") + image;
    return url.arg(QString()) + QStringLiteral("mac); border:none;}") + url.arg(QStringLiteral(":hover")) +
           QStringLiteral("mac); background-color:rgba(0,0,0,60);border:1px solid rgba(0,0,0,60);}") +
           url.arg(QStringLiteral(":pressed")) +
           QStringLiteral("mac); background-color:rgba(0,0,0,80);border:1px solid rgba(0,0,0,80);}") +
           url.arg(QStringLiteral(":disabled")) + QStringLiteral("disablemac); border:none;}");
}

void ContainerWidget::isShowStretchUpDown(bool shown)
{
    if (!m_stretchButton)
        return;
    m_stretchButton->setEnabled(shown);
    if (shown) {
        m_stretchButton->setToolTip(trWindow(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "stretchUp")));
        m_stretchButton->setStyleSheet(stretchStyle(QStringLiteral("stretchup")));
    } else {
        m_stretchButton->setStyleSheet(QStringLiteral("QPushButton{border:none;}"));
        m_stretchButton->setToolTip(QString());
    }
}

void ContainerWidget::slot_Stretching()
{
    // isHidden tells only whether the view itself was hidden; isVisible would also be false while
    // a parent is not shown, and a call at that time would take the wrong branch.
    if (!m_view->isHidden()) {
        m_stretchButton->setStyleSheet(stretchStyle(QStringLiteral("stretchdown")));
        m_stretchButton->setToolTip(trWindow(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "stretchDown")));
        m_view->hide();
        emit signal_IsShowPgm(false);
    } else {
        m_stretchButton->setStyleSheet(stretchStyle(QStringLiteral("stretchup")));
        m_stretchButton->setToolTip(trWindow(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "stretchUp")));
        m_view->show();
        emit signal_IsShowPgm(true);
    }
}

void ContainerWidget::isShowPgmView(bool shown)
{
    m_view->setVisible(shown);
}

void ContainerWidget::slot_recvViewScaleChanged(double scale)
{
    // The cast drops the fraction: a scale of 0.756 reads 75%.
    setScaleLabelText(QString::number(int(scale * 100)) + QStringLiteral("%"));
}

void ContainerWidget::setScaleLabelText(const QString &text)
{
    m_scaleLabel->setText(text);
}

QString ContainerWidget::scaleLabelText() const
{
    return m_scaleLabel->text();
}

void ContainerWidget::slot_calculateZoomSize()
{
    zoomTofit();
}

bool ContainerWidget::zoomTofit()
{
    if (!m_scene || !m_view)
        return false;
    return m_view->zoomTofit(m_scene->getDeviceItemManager()->getMaxRectRange());
}

void ContainerWidget::Slot_recvOtherViewScaleChanged(double level)
{
    if (!m_view)
        return;
    // The view's zoom calls take a difference, not a target: at 1.5 with a level of 1.0 it zooms
    // out by 0.5. Equal levels end in zoomIn(0).
    const double current = m_view->getViewScaleRatio();
    if (level < current)
        m_view->zoomOut(current - level);
    else
        m_view->zoomIn(level - current);
}

double ContainerWidget::getViewScaleRatio() const
{
    return m_view ? m_view->getViewScaleRatio() : 1.0;
}

double ContainerWidget::getScale() const
{
    return m_view ? m_view->getScale() : 1.0;
}

void ContainerWidget::setSplitMode(signed char kind)
{
    m_kind = kind;
    // Set first, because getIsSupportPGMEdit below judges by it.
    m_scene->setCurMode(kind);
    adjustWidgetStyle();
    // Taken off whatever the old kind was, so that going from one editable kind to another does
    // not connect the signals a second time.
    disconnectEditing();
    if (kind == SingleCanvas || kind == PvwCanvas || (kind == PgmCanvas && getIsSupportPGMEdit()))
        connectEditing();
}

void ContainerWidget::slot_selectItemChanged()
{
    qDebug() << "ContainerWidget::slot_selectItemChanged";
    if (m_plugin)
        m_plugin->selectItemChanged(m_scene->selectedItems());
}

void ContainerWidget::updateScene()
{
    m_scene->update();
}

void ContainerWidget::enableAllWindow(bool enable)
{
    m_scene->setAcceptDrog(enable);
    m_scene->enableItemByType(65539, enable);
}

void ContainerWidget::setSceneEnableWhenTAKE(bool enable)
{
    m_scene->setIsEffecting(!enable);
}

void ContainerWidget::setDeviceTreeActiveStatus(signed char status, bool allPresetsEmpty, bool pgmHidden)
{
    m_scene->setSceneStatus(status, allPresetsEmpty, pgmHidden);
}

void ContainerWidget::changedObject(StateModel::DeviceBaseInfo &device)
{
    m_scene->changedSelected(device);
}

void ContainerWidget::deviceConnectStatusChanged(QList<StateModel::DeviceBaseInfo> &offline)
{
    m_scene->deviceConnectStatusChanged(offline);
}

void ContainerWidget::refreshAddDeviceData(QList<StateModel::DeviceBaseInfo> &added)
{
    m_scene->refreshAddDeviceData(added);
}

void ContainerWidget::refreshDelDeviceData(QList<StateModel::DeviceBaseInfo> &removed)
{
    m_scene->refreshDelDeviceData(removed);
}

void ContainerWidget::refreshAllDevice()
{
    m_scene->refreshData();
}

void ContainerWidget::refreshWindows()
{
    m_scene->refreshWindows();
}

QList<StateModel::DeviceBaseInfo> ContainerWidget::getCurrentDevices()
{
    return m_scene ? m_scene->getCurrentDevices() : QList<StateModel::DeviceBaseInfo>();
}

void ContainerWidget::refreshScreenForeground()
{
    m_scene->refreshScreenForeground();
}

void ContainerWidget::clearDoUndoStack()
{
    m_scene->clearDoUndoStack();
}

void ContainerWidget::takePresetData()
{
    // The PGM canvas does nothing here or in switchPresetData; the other kinds ask their scene.
    if (m_kind != PgmCanvas)
        m_scene->takePresetData();
}

void ContainerWidget::switchPresetData()
{
    if (m_kind != PgmCanvas)
        m_scene->switchPresetData();
}

void ContainerWidget::outputSplitModeChanged(int splitMode)
{
    // The scene must change first: the fit measures the device items, whose size a new split can
    // alter.
    m_scene->outputSplitModeChanged(splitMode);
    if (m_view)
        zoomTofit();
}

// Layer editing

bool ContainerWidget::IsHasPresetData()
{
    return m_scene ? m_scene->IsHasPresetData() : false;
}

void ContainerWidget::undo(bool undo)
{
    if (m_scene)
        m_scene->undo(undo);
}

void ContainerWidget::openMainAndClosePIP(bool open, bool setMainSize)
{
    if (m_scene)
        m_scene->openMainAndClosePIP(open, setMainSize);
}

void ContainerWidget::swapWindows()
{
    if (m_scene)
        m_scene->swapWindows();
}

void ContainerWidget::flybackAllWindows()
{
    if (m_scene)
        m_scene->flybackAllWindows();
}

void ContainerWidget::refreshWindowPriority()
{
    if (m_scene)
        m_scene->refreshWindowPriority();
}

void ContainerWidget::outputResolutionChanged(OutputResolutionChanged &change, int kind)
{
    if (!m_scene)
        return;
    m_scene->outputResolutionChanged(change, kind);
    if (m_view)
        zoomTofit();
}
