/*
 * Implements one preset tile, a frame that shows a name, a load state and a selection, and turns
 * clicks, drags, drops and menu choices into signals. The state lives in the bits of m_status plus
 * the hover flag; methods change these and then have applyLook() translate them into style
 * properties. The tile never copies, saves or deletes preset data itself: it emits preset numbers
 * and leaves the work to its listeners. An optional dialog gates clicks, knows the other tiles and
 * holds the number of the preset to paste.
 */
#include "presetdataframe.h"

#include "centreselection.h"
#include "presetdialog.h"

#include <iconfigure.h>
#include <renamescene.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDataStream>
#include <QDrag>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

// Per-tile state behind the d pointer. The widgets pointed to are children of the frame and are
// deleted by Qt with it, so deleting this struct must not touch them.
struct PresetDataFrame::Private
{
    // Counts from 0, while shown names add one. It is -1 until setPresetId() is called.
    int m_presetId = -1;
    QString m_presetName;
    QString m_savedStyleSheet;
    QToolButton *m_renameButton = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_selectBar = nullptr;
    QLabel *m_statusIcon = nullptr;
    QGridLayout *m_layout = nullptr;
    // A set of the bits HasData, Selected and Loading, which can be combined freely.
    int m_status = 0;
    bool m_hover = false;
    bool m_supportCopyPreset = false;
};

namespace {

QString stageTr(const char *key)
{
    // The key is also what is shown when no translation is loaded, so keys have to be readable
    // English.
    return QCoreApplication::translate("StageDeskTranslate", key);
}

// The context menu's entries are keys that stageTr() shows.
[[maybe_unused]] const char *const kMenuTexts[] = {
    QT_TRANSLATE_NOOP("StageDeskTranslate", "Save"),
    QT_TRANSLATE_NOOP("StageDeskTranslate", "Clear"),
    QT_TRANSLATE_NOOP("StageDeskTranslate", "Copy"),
    QT_TRANSLATE_NOOP("StageDeskTranslate", "Paste"),
};

void repolish(QWidget *widget)
{
    widget->setProperty("isLumeo", true);
    // A tile not polished yet takes its look from the properties when it is first shown.
    if (!widget->testAttribute(Qt::WA_WState_Polished))
        return;
    // Style sheet rules that test a property are evaluated when a widget is polished. Changing the
    // property alone would leave the old look, so the widget is unpolished and polished again.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace

// The cast gives null for any other kind of parent; the tile then works without a dialog, which is
// why each use of m_dialog is guarded.
PresetDataFrame::PresetDataFrame(QWidget *parent) : PresetDataFrame(qobject_cast<presetDialog *>(parent), parent) {}

// The area is the Qt parent and owns the tile, while the dialog is only consulted and may be a
// different widget.
PresetDataFrame::PresetDataFrame(presetDialog *dialog, QWidget *area) : QFrame(area), d(new Private)
{
    m_dialog = dialog;
    // Move events now arrive without a button held, so mouseMoveEvent() has to check m_pressed
    // before it starts a drag.
    setAttribute(Qt::WA_MouseTracking);
    setAcceptDrops(true);
    setMinimumWidth(30);
    setMaximumSize(142, 96);
    initBaseUI();
}

PresetDataFrame::~PresetDataFrame()
{
    delete d;
}

// All four children share grid cell 0,0 and so overlap, placed by alignment alone. Their order of
// creation decides which lies on top.
void PresetDataFrame::initBaseUI()
{
    d->m_statusIcon = new QLabel(this);
    d->m_statusIcon->setFixedSize(14, 14);
    d->m_renameButton = new QToolButton(this);
    d->m_renameButton->setFixedSize(20, 20);
    d->m_renameButton->setProperty("isLumeo", true);
    d->m_renameButton->setProperty("isPresetRename", true);
    d->m_nameLabel = new QLabel(this);
    // The name label is created after the rename button and covers most of the tile. Without this
    // attribute it would take the clicks meant for the button and the tile.
    d->m_nameLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    d->m_nameLabel->setAttribute(Qt::WA_TranslucentBackground);
    d->m_nameLabel->setMouseTracking(true);
    d->m_nameLabel->setAlignment(Qt::AlignCenter);
    d->m_nameLabel->setContentsMargins(20, 0, 0, 0);
    d->m_nameLabel->setFixedSize(120, 96);
    d->m_nameLabel->setWordWrap(true);
    d->m_selectBar = new QLabel(this);
    d->m_selectBar->setFixedSize(138, 10);
    d->m_layout = new QGridLayout(this);
    d->m_layout->setContentsMargins(2, 2, 4, 2);
    d->m_layout->setSpacing(0);
    d->m_layout->addWidget(d->m_statusIcon, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    d->m_layout->addWidget(d->m_renameButton, 0, 0, Qt::AlignTop | Qt::AlignRight);
    d->m_layout->addWidget(d->m_nameLabel, 0, 0);
    d->m_layout->addWidget(d->m_selectBar, 0, 0, Qt::AlignBottom);
    connect(d->m_renameButton, &QToolButton::clicked, this, &PresetDataFrame::slot_buttonPressRename);
    // Has to come last, because it sets properties on the icon, the bar and the name label.
    updateUi();
}

void PresetDataFrame::setPresetId(int id)
{
    d->m_presetId = id;
    // The default name contains the number, so a new number can change the text shown.
    updatePresetName();
}

int PresetDataFrame::getPresetId() const
{
    return d->m_presetId;
}

QString PresetDataFrame::getDefaultPresetName() const
{
    return stageTr(QT_TRANSLATE_NOOP("StageDeskTranslate", "Preset")) + QString::number(d->m_presetId + 1);
}

QString PresetDataFrame::storedName() const
{
    return d->m_presetName;
}

QString PresetDataFrame::getPresetName() const
{
    // Number 0 stored as "Preset1", "Preset 1" or the Chinese form is shown as the default name in
    // the current language. "Preset 2" on that same tile does not match its number and is shown as
    // stored.
    if (d->m_presetName.isEmpty())
        return getDefaultPresetName();
    const QString n = QString::number(d->m_presetId + 1);
    // The centre names a preset it saves "Preset 1" (with a space): that stored default
    // reads like an empty tile's name too.
    for (const QString &word : {QStringLiteral("场景"), QStringLiteral("Preset")})
        if (d->m_presetName == word + n || d->m_presetName == word + QLatin1Char(' ') + n)
            return getDefaultPresetName();
    return d->m_presetName;
}

void PresetDataFrame::setPresetName(QString name)
{
    d->m_presetName = name;
    // From 11 characters on, a line break goes in after the eighth: "Opening scene" is kept as
    // "Opening " and "scene" on two lines, while a name of 10 characters stays whole. storedName()
    // returns the text with the break, so code that needs the plain name must remove it.
    if (d->m_nameLabel && d->m_presetName.size() >= 11)
        d->m_presetName.insert(8, QLatin1Char('\n'));
    updatePresetName();
}

void PresetDataFrame::updatePresetName()
{
    const QString shown = getPresetName();
    setToolTip(shown);
    if (d->m_nameLabel)
        d->m_nameLabel->setText(shown);
}

void PresetDataFrame::reTranslateUI()
{
    updatePresetName();
}

// Reporting no data resets the name each time, even if the tile was already empty.
void PresetDataFrame::setPresetDataStatus(bool hasData)
{
    if (!hasData)
        setPresetName(getDefaultPresetName());
    // The bit is flipped, not set, so the comparison is needed: without it a repeated report would
    // undo the first one.
    if (bool(d->m_status & HasData) != hasData) {
        d->m_status ^= HasData;
        updateUi();
    }
}

bool PresetDataFrame::getPresetDataStatus() const
{
    return d->m_status & HasData;
}

// With notify, an unchanged state is ignored, and the signal goes out only on becoming selected.
// Without notify nothing is emitted, and deselecting writes 0 to the status, which clears HasData
// and Loading together with Selected.
void PresetDataFrame::setSelected(bool selected, bool notify)
{
    if (notify) {
        if (bool(d->m_status & Selected) == selected)
            return;
        if (selected) {
            d->m_hover = false;
            d->m_status |= Selected;
            updateUi();
            emit signal_presetSelectedStatusChanged(this);
        } else {
            d->m_status &= ~Selected;
            updateUi();
        }
        return;
    }
    if (selected) {
        d->m_hover = false;
        d->m_status |= Selected;
        updateSelectStatusUI(true);
    } else {
        d->m_status = 0;
        updateSelectStatusUI(false);
    }
}

bool PresetDataFrame::isSelected() const
{
    return d->m_status & Selected;
}

void PresetDataFrame::setLoading(bool loading)
{
    if (bool(d->m_status & Loading) == loading)
        return;
    // A flip again, so the early return above is what makes repeated calls harmless.
    d->m_status ^= Loading;
    updateUi();
}

bool PresetDataFrame::isLoading() const
{
    return d->m_status & Loading;
}

void PresetDataFrame::setHovering(bool hovering)
{
    // A selected tile takes no hover state, as its border has priority over the hover look.
    if (hovering == d->m_hover || isSelected())
        return;
    d->m_hover = hovering;
    updateUi();
}

bool PresetDataFrame::isHover() const
{
    return d->m_hover && !isSelected();
}

void PresetDataFrame::setSupportCopyPreset(bool support)
{
    d->m_supportCopyPreset = support;
}

bool PresetDataFrame::getSupportCopyPreset() const
{
    return d->m_supportCopyPreset;
}

void PresetDataFrame::setIsSupportRightKey(bool support)
{
    m_supportRightKey = support;
}

void PresetDataFrame::setRemaButtonVisable(bool visible)
{
    d->m_renameButton->setVisible(visible);
}

// Derives all three looks from the state in one place. Loading wins over data for the icon, and
// selection wins over data and hover for the border. A loaded, unselected tile under the mouse
// gets bar "normal", icon "valid" and type "isValidHoverPreset"; once selected, the icon turns
// "invalid" and the type "isSelectBorder".
void PresetDataFrame::applyLook(bool selected)
{
    const bool data = d->m_status & HasData;
    const bool loading = d->m_status & Loading;
    d->m_selectBar->setProperty("isSelectPreset", data ? "normal" : "invalid");
    d->m_statusIcon->setProperty("isLoadPreset", loading ? "normal" : (data && !selected ? "valid" : "invalid"));
    const char *type = "isInValidPreset";
    if (selected)
        type = "isSelectBorder";
    else if (data)
        type = d->m_hover ? "isValidHoverPreset" : "isValidPreset";
    else
        type = d->m_hover ? "isInValidHoverPreset" : "isInValidPreset";
    setProperty("presetType", type);
    repolish(this);
    repolish(d->m_statusIcon);
    repolish(d->m_selectBar);
    d->m_nameLabel->setProperty("isLumeo", true);
}

void PresetDataFrame::updateUi()
{
    applyLook(isSelected());
}

void PresetDataFrame::updateSelectStatusUI(bool selected)
{
    applyLook(selected);
}

// Builds the text from the state and does not apply it: data plus loading names
// copypreset_valid_load_mac.png. It is separate from QWidget::styleSheet(), which the drag
// handlers save and restore.
QString PresetDataFrame::getStyleSheet() const
{
    QString sheet = QStringLiteral("PresetDataFrame{border-image:url(:/Resource/Images/presetimage/copypreset");
    sheet += (d->m_status & HasData) ? QStringLiteral("_valid") : QStringLiteral("_invalid");
    if (d->m_status & Loading)
        sheet += QStringLiteral("_load");
    sheet += QStringLiteral("_mac.png);}");
    return sheet;
}

QToolButton *PresetDataFrame::renameButton() const
{
    return d->m_renameButton;
}

QLabel *PresetDataFrame::nameLabel() const
{
    return d->m_nameLabel;
}

QLabel *PresetDataFrame::selectBar() const
{
    return d->m_selectBar;
}

QLabel *PresetDataFrame::statusIcon() const
{
    return d->m_statusIcon;
}

void PresetDataFrame::enterEvent(QEvent *event)
{
    if (!isSelected() && !d->m_hover) {
        d->m_hover = true;
        updateUi();
    }
    QFrame::enterEvent(event);
}

void PresetDataFrame::leaveEvent(QEvent *event)
{
    if (!isSelected() && d->m_hover) {
        d->m_hover = false;
        updateUi();
    }
    QFrame::leaveEvent(event);
}

void PresetDataFrame::mousePressEvent(QMouseEvent *event)
{
    // Only the left button arms a click or a drag, and the position is kept to measure how far the
    // mouse moves.
    if (event->button() == Qt::LeftButton) {
        m_pressPos = event->pos();
        m_pressed = true;
    }
    QFrame::mousePressEvent(event);
}

// Writes five bytes: the number as four, high byte first, then a 1. Number 2 becomes 00 00 00 02
// 01. readPayload() must read the same types in the same order.
QByteArray PresetDataFrame::makePayload(int id)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out << qint32(id) << quint8(1);
    return body;
}

bool PresetDataFrame::readPayload(const QByteArray &body, int &id)
{
    QDataStream in(body);
    qint32 readId = 0;
    quint8 flag = 0;
    in >> readId >> flag;
    // The value of the flag is not examined, but its byte must be present: a body of four bytes
    // fails here. The caller's id stays untouched on failure.
    if (in.status() != QDataStream::Ok)
        return false;
    id = readId;
    return true;
}

void PresetDataFrame::mouseMoveEvent(QMouseEvent *event)
{
    // The distance is the sum of both axes, so a move of 6 across and 5 down counts as 11. Below
    // Qt's drag distance the press may still become a click.
    if ((event->pos() - m_pressPos).manhattanLength() < QApplication::startDragDistance() || !m_pressed) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    if (d->m_supportCopyPreset && (d->m_status & HasData)) {
        auto *mime = new QMimeData;
        mime->setData(QString::fromLatin1(kMimeType), makePayload(d->m_presetId));
        auto *drag = new QDrag(this);
        // The drag takes ownership of the mime data, and exec() returns only when the drag has
        // ended.
        drag->setMimeData(mime);
        drag->setHotSpot(event->pos());
        drag->setPixmap(grab(rect()));
        drag->exec(Qt::MoveAction);
    }
    // The press ends here even if no drag was allowed, so the release after a long move takes the
    // early return and does not select the tile.
    m_pressed = false;
    QFrame::mouseMoveEvent(event);
}

void PresetDataFrame::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    // A release always ends the press, so a later button-less move never starts a drag.
    m_pressed = false;
    // While the dialog has a click marked, further clicks are swallowed. The mark is set before
    // any signal goes out, so a release that arrives while listeners are still working finds it.
    if (m_dialog && m_dialog->getIsClickEvent())
        return;
    if (m_dialog)
        m_dialog->setClickEvent(true);
    if (!isSelected()) {
        d->m_hover = false;
        d->m_status |= Selected;
        updateUi();
        // Goes out only when the selection changes, while signal_currentItermSelect follows every
        // accepted click, even on a tile already selected.
        emit signal_presetSelectedStatusChanged(this);
    }
    emit signal_currentItermSelect();
    QFrame::mouseReleaseEvent(event);
}

// Tells whether a dropped number belongs to an existing tile. The dialog answers if there is one;
// otherwise the tiles directly under the same parent are searched, this one included.
bool PresetDataFrame::namesPreset(int id) const
{
    if (m_dialog)
        return m_dialog->getPresetDataFrameById(id) != nullptr;
    // Negative numbers are refused first, because a tile that has no number yet holds -1 and would
    // match.
    if (id < 0 || !parentWidget())
        return false;
    const QList<PresetDataFrame *> beside = parentWidget()->findChildren<PresetDataFrame *>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(beside.cbegin(), beside.cend(), [id](const PresetDataFrame *t) { return t->getPresetId() == id; });
}

void PresetDataFrame::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->source() == this || !event->mimeData()->hasFormat(QString::fromLatin1(kMimeType))) {
        event->ignore();
        return;
    }
    // Kept so that dragLeaveEvent() can put back the style the tile had before the drag came over
    // it.
    d->m_savedStyleSheet = styleSheet();
    event->accept();
}

void PresetDataFrame::dragMoveEvent(QDragMoveEvent *event)
{
    m_pressed = false;
    if (event->mimeData()->hasFormat(QString::fromLatin1(kMimeType))) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
    update();
}

void PresetDataFrame::dragLeaveEvent(QDragLeaveEvent *event)
{
    setStyleSheet(d->m_savedStyleSheet);
    update();
    event->accept();
}

void PresetDataFrame::dropEvent(QDropEvent *event)
{
    m_pressed = false;
    if (!event->mimeData()->hasFormat(QString::fromLatin1(kMimeType))) {
        event->ignore();
        return;
    }
    int id = -1;
    const bool readable = readPayload(event->mimeData()->data(QString::fromLatin1(kMimeType)), id);
    event->setDropAction(Qt::MoveAction);
    // The drop is accepted before the number is checked, so an unreadable or unknown one ends the
    // drag normally and simply emits nothing.
    event->accept();
    if (!readable || !namesPreset(id))
        return;
    // The source number comes first, the target second. Dropping number 2 on tile 5 emits (2, 5);
    // a tile's own number is ignored.
    if (id != d->m_presetId)
        emit signal_copyPresetData(id, d->m_presetId);
}

// An empty result means that no menu opens. Save is offered on any tile that gets this far, Clear
// needs data, Copy needs data and copy support, and Paste needs copy support and a number held by
// the dialog. A tile with data, copy support and nothing copied yet offers Save, Clear and Copy.
QStringList PresetDataFrame::menuEntries() const
{
    QStringList entries;
    if (!m_supportRightKey)
        return entries;
    StateModel::DeviceBaseInfo device;
    if (!CentreSelection::first(device))
        return entries;
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    if (book->isProtocolBefore2_0(device) || book->getCurrentDevicesType() == 2)
        return entries;
    const bool data = d->m_status & HasData;
    entries << QStringLiteral("Save");
    if (data)
        entries << QStringLiteral("Clear");
    if (data && d->m_supportCopyPreset)
        entries << QStringLiteral("Copy");
    if (d->m_supportCopyPreset && m_dialog && m_dialog->getCopyPresetId() >= 0)
        entries << QStringLiteral("Paste");
    return entries;
}

void PresetDataFrame::contextMenuEvent(QContextMenuEvent *)
{
    const QStringList entries = menuEntries();
    if (entries.isEmpty())
        return;
    auto *menu = new QMenu;
    // The menu has no parent to delete it, so it deletes itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setProperty("isLumeo", true);
    menu->setProperty("isOSDMenu", true);
    // Opened before a window write, its choice waits while the write is awaited.
    menu->setProperty(IConfigure::WaitsForWindowWrites, true);
    for (const QString &entry : entries) {
        QAction *action = menu->addAction(stageTr(entry.toLatin1().constData()));
        // The comparison uses the English key and not the translated text, so the choice works in
        // every language. Whatever matches none of the three keys is connected to paste, so a new
        // entry needs its own branch.
        if (entry == QLatin1String("Save"))
            connect(action, &QAction::triggered, this, &PresetDataFrame::slot_savePreset);
        else if (entry == QLatin1String("Clear"))
            connect(action, &QAction::triggered, this, &PresetDataFrame::slot_delPreset);
        else if (entry == QLatin1String("Copy"))
            connect(action, &QAction::triggered, this, &PresetDataFrame::slot_copyPreset);
        else
            connect(action, &QAction::triggered, this, &PresetDataFrame::slot_pastePreset);
    }
    menu->exec(QCursor::pos());
}

void PresetDataFrame::renamePreset()
{
    const QList<StateModel::DeviceBaseInfo> selection = CentreSelection::devices();
    if (!(d->m_status & HasData)) {
        IConfigure::showInformationMessageBox(QCoreApplication::translate("PresetDataFrame", "Tip"),
                                              QCoreApplication::translate("PresetDataFrame",
                                                                          "There is nothing in the current preset!"),
                                              QCoreApplication::translate("PresetDataFrame", "OK"));
        return;
    }
    // An empty selection must be ruled out before first() is called; it then counts as not needing
    // short names.
    const bool shortNames =
        !selection.isEmpty() && StateModel::DeviceBookModel::getInstance()->isDeviceWG41(selection.first());
    auto *dialog = new RenameScene(CentreSelection::mainWindow(), d->m_presetId, shortNames);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &RenameScene::renamePreset, this, &PresetDataFrame::slot_changePresetName);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    // Takes out the line break that setPresetName() put in for display, so the operator edits the
    // plain name.
    dialog->setCurrentName(getPresetName().remove(QLatin1Char('\n')));
    dialog->raise();
    dialog->exec();
}

void PresetDataFrame::slot_changePresetName(int, QString presetName)
{
    // An unchanged name is neither stored nor reported. The dialog's number is ignored in favour
    // of the tile's own.
    if (presetName == getPresetName())
        return;
    setPresetName(presetName);
    // Listeners get the name as it was typed, while the tile's own copy may hold the added line
    // break.
    emit signal_changePresetName(d->m_presetId, presetName);
}

void PresetDataFrame::slot_buttonPressRename()
{
    renamePreset();
}

void PresetDataFrame::slot_savePreset()
{
    emit signal_savePreset(d->m_presetId);
}

void PresetDataFrame::slot_delPreset()
{
    emit signal_delPreset(d->m_presetId);
}

void PresetDataFrame::slot_copyPreset()
{
    emit signal_copyPreset(d->m_presetId);
}

void PresetDataFrame::slot_pastePreset()
{
    emit signal_pastePreset(d->m_presetId);
}
