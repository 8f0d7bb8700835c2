/*
 * Builds the main window's centre as three frames above a status bar and puts each mode's widget
 * into the frame that its interface type selects. The status bar carries either a message of the
 * moment or a standing text. setStatusMsg() shows a message and, unless it is lasting, starts a
 * timer; on its timeout both labels are emptied and the standing text, if there is one, returns.
 * setStandingStatusMsg() always records its text but shows it at once only while the timer is idle
 * and no lasting message is up.
 */
#include "fancywidget.h"

#include "ilumeomode.h"

#include <clanguagetranslateframe.h>
#include <qtcassert.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

class FancyWidgetPrivate
{
public:
    explicit FancyWidgetPrivate(FancyWidget *owner);
    // The timer is made without a parent, so it is deleted here. The frames, labels and layouts
    // hang below the owner widget and go with it.
    ~FancyWidgetPrivate() { delete m_clearTimer; }

    static void clearLayoutAllWidget(QLayout *layout);
    QFrame *frameFor(LumeoCore::ILumeoMode *mode) const;

    CLanguageTranslateFrame *m_fraTopMenu = nullptr;
    CLanguageTranslateFrame *m_fraSubLeft = nullptr;
    CLanguageTranslateFrame *m_fraSubCenter = nullptr;
    QStatusBar *m_statusBar = nullptr;
    QLabel *m_labelMsg = nullptr;
    QLabel *m_labelConnect = nullptr;
    QTimer *m_clearTimer = nullptr;
    int m_clearInterval = 10000;
    QColor m_messageColour;
    // A message that stays until another replaces it (a wait told while it is awaited).
    bool m_lasting = false;
    // What the bar says once a message has been cleared, while its cause holds.
    QString m_standingConnect;
    QString m_standingMessage;
    QColor m_standingColour;
    FancyWidget *owner;
};

namespace {
// Makes a separator one pixel high: the fixed height overrides the vertical policy, so the line
// expands only in width.
QLabel *makeLine(QWidget *parent)
{
    auto *line = new QLabel(parent);
    line->setAlignment(Qt::AlignVCenter);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    line->setFixedHeight(1);
    line->setProperty("isLumeo", true);
    line->setProperty("isLine", true);
    return line;
}
} // namespace

FancyWidgetPrivate::FancyWidgetPrivate(FancyWidget *o) : owner(o)
{
    auto *vLay = new QVBoxLayout(owner);
    vLay->setObjectName(QStringLiteral("m_vLayCenter"));
    vLay->setSpacing(0);
    vLay->setContentsMargins(0, 0, 0, 0);

    m_fraTopMenu = new CLanguageTranslateFrame(owner);
    m_fraTopMenu->setObjectName(QStringLiteral("m_fraTopMenu"));
    m_fraTopMenu->setFrameShape(QFrame::StyledPanel);
    m_fraTopMenu->setFrameShadow(QFrame::Raised);
    m_fraTopMenu->setFixedHeight(FancyWidget::TopFrameHeight);
    m_fraTopMenu->setProperty("isLumeo", true);
    m_fraTopMenu->setProperty("isBackground", true);
    m_fraTopMenu->setProperty("isToolDeskTab", true);
    vLay->addWidget(m_fraTopMenu);
    vLay->addWidget(makeLine(owner));

    auto *middle = new CLanguageTranslateWidget(owner);
    middle->setContentsMargins(0, 0, 0, 0);
    auto *hLay = new QHBoxLayout(middle);
    hLay->setObjectName(QStringLiteral("m_hLaySub"));
    hLay->setSpacing(0);
    hLay->setContentsMargins(0, 0, 0, 0);
    m_fraSubLeft = new CLanguageTranslateFrame(middle);
    m_fraSubLeft->setObjectName(QStringLiteral("m_fraSubLeft"));
    m_fraSubLeft->setFixedWidth(FancyWidget::LeftFrameWidth);
    m_fraSubLeft->setProperty("isLumeo", true);
    m_fraSubLeft->setProperty("isfraSubLeftOfMainwindows", true);
    m_fraSubCenter = new CLanguageTranslateFrame(middle);
    m_fraSubCenter->setObjectName(QStringLiteral("m_fraSubCenter"));
    m_fraSubCenter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_fraSubCenter->setProperty("isLumeo", true);
    m_fraSubCenter->setProperty("isfraSubCenterOfMainwindows", true);
    hLay->addWidget(m_fraSubLeft);
    hLay->addWidget(m_fraSubCenter);
    // Stretch 1 gives the middle row the height left over by the fixed top frame, the lines and
    // the status bar.
    vLay->addWidget(middle, 1);
    vLay->addWidget(makeLine(owner));

    m_statusBar = new QStatusBar(owner);
    m_statusBar->setProperty("isLumeo", true);
    m_statusBar->setProperty("isQStatusBarOfMainwindows", true);
    m_labelConnect = new QLabel(m_statusBar);
    m_labelMsg = new QLabel(m_statusBar);
    // showStatus() addresses the label by this name in its style sheet; change both together or
    // the colour is lost.
    m_labelMsg->setObjectName(QStringLiteral("pLabelMsg"));
    m_statusBar->addWidget(m_labelConnect);
    m_statusBar->addWidget(m_labelMsg);
    vLay->addWidget(m_statusBar);

    m_clearTimer = new QTimer;
    m_clearTimer->setInterval(m_clearInterval);
    QObject::connect(m_clearTimer, &QTimer::timeout, owner, [this] {
        owner->clearStatusText();
        if (m_standingMessage.isEmpty())
            return;
        // Stopped before the standing text is shown. A running timer would clear that text again
        // and make setStandingStatusMsg() take it for a message of the moment.
        m_clearTimer->stop();
        owner->showStatus(m_standingConnect, m_standingMessage, m_standingColour);
    });
}

// Empties the layout without deleting the widgets: each is detached from its parent and lives on,
// while the layout item, which takeAt() hands over, is deleted.
void FancyWidgetPrivate::clearLayoutAllWidget(QLayout *layout)
{
    BX_ASSERT(layout, return);
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget())
            w->setParent(nullptr);
        delete item;
    }
}

// Null means there is no place for the mode (no mode, no widget or another interface), and both
// callers then do nothing. A mode with several of these interfaces goes to the first match.
QFrame *FancyWidgetPrivate::frameFor(LumeoCore::ILumeoMode *mode) const
{
    if (!mode || !mode->widget())
        return nullptr;
    if (qobject_cast<LumeoCore::IDeviceTreeMode *>(mode))
        return m_fraSubLeft;
    if (qobject_cast<LumeoCore::IToolMode *>(mode))
        return m_fraTopMenu;
    if (qobject_cast<LumeoCore::IStageDeskMode *>(mode))
        return m_fraSubCenter;
    return nullptr;
}

FancyWidget::FancyWidget(QWidget *parent) : CLanguageTranslateWidget(parent), d(new FancyWidgetPrivate(this)) {}

FancyWidget::~FancyWidget()
{
    delete d;
}

// A frame shows one mode at a time: the earlier widget is detached before the new one goes in. The
// layout is made on first use and kept.
void FancyWidget::addWidget(LumeoCore::ILumeoMode *mode)
{
    QFrame *frame = d->frameFor(mode);
    if (!frame)
        return;
    if (QLayout *layout = frame->layout()) {
        FancyWidgetPrivate::clearLayoutAllWidget(layout);
    } else {
        auto *hLay = new QHBoxLayout(frame);
        hLay->setSpacing(0);
        hLay->setContentsMargins(0, 0, 0, 0);
    }
    frame->layout()->addWidget(mode->widget());
}

// Only the layout lets go of the widget; it remains a child of the frame, unlike in addWidget(),
// where the old widget loses its parent.
void FancyWidget::removeWidget(LumeoCore::ILumeoMode *mode)
{
    QFrame *frame = d->frameFor(mode);
    if (frame && frame->layout())
        frame->layout()->removeWidget(mode->widget());
}

void FancyWidget::setStatusMsg(const QString &connectText, const QString &message, QColor colour, bool lasting)
{
    // A timer left over from an earlier message would otherwise clear a lasting one, which starts
    // none of its own.
    if (d->m_clearTimer->isActive())
        d->m_clearTimer->stop();
    showStatus(connectText, message, colour);
    d->m_lasting = lasting;
    if (!lasting)
        d->m_clearTimer->start(d->m_clearInterval);
}

// Shared by messages and standing text. It leaves the timer and the lasting flag alone, so the
// caller decides how long the text stays.
void FancyWidget::showStatus(const QString &connectText, const QString &message, QColor colour)
{
    d->m_labelMsg->setText(message);
    d->m_messageColour = colour;
    // name() yields "#rrggbb", so pure red gives "#pLabelMsg{color:#ff0000;}".
    d->m_labelMsg->setStyleSheet(QStringLiteral("#pLabelMsg{color:") + colour.name() + QStringLiteral(";}"));
    d->m_labelConnect->setText(connectText);
    d->m_labelConnect->setProperty("isLumeo", true);
    d->m_labelConnect->setProperty("isBackUp", true);
}

void FancyWidget::setStandingStatusMsg(const QString &connectText, const QString &message, QColor colour)
{
    // Compared before the fields are overwritten. Taking back a shown standing text counts as a
    // change and clears the labels; a second empty call changes nothing.
    const bool changed = message != d->m_standingMessage || connectText != d->m_standingConnect;
    d->m_standingConnect = connectText;
    d->m_standingMessage = message;
    d->m_standingColour = colour;
    // A message of the moment keeps its 10 s, a lasting one its time; the standing text
    // follows it.
    if (d->m_clearTimer->isActive() || d->m_lasting)
        return;
    if (!message.isEmpty())
        showStatus(connectText, message, colour);
    else if (changed)
        clearStatusText();
}

// Ends a lasting message too, but keeps the recorded standing text, which the timeout handler may
// show right afterwards.
void FancyWidget::clearStatusText()
{
    d->m_lasting = false;
    d->m_labelMsg->setText(QString());
    d->m_labelConnect->setText(QString());
}

// Stored as well as set, because setStatusMsg() passes the stored value to start(). A timer
// already running starts over with the new interval.
void FancyWidget::setClearInterval(int ms)
{
    d->m_clearInterval = ms;
    d->m_clearTimer->setInterval(ms);
}

QFrame *FancyWidget::topFrame() const { return d->m_fraTopMenu; }
QFrame *FancyWidget::leftFrame() const { return d->m_fraSubLeft; }
QFrame *FancyWidget::centerFrame() const { return d->m_fraSubCenter; }
QLabel *FancyWidget::messageLabel() const { return d->m_labelMsg; }
QLabel *FancyWidget::connectLabel() const { return d->m_labelConnect; }
// The colour last shown; clearing the labels does not reset it.
QColor FancyWidget::messageColour() const { return d->m_messageColour; }
