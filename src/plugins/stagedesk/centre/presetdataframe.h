#pragma once

#include "stagedesk_global.h"

#include <QFrame>
#include <QPoint>

class QGridLayout;
class QLabel;
class QToolButton;
class presetDialog;

// One preset tile: name, has-data, selected and loading marks, hover; a click asks
// to load, a drag onto another tile asks to copy, the menu saves, clears, copies and
// pastes. It changes no model itself. Owned by its dialog (or panel).
class STAGEDESK_EXPORT PresetDataFrame : public QFrame
{
    Q_OBJECT
public:
    static constexpr const char *kMimeType = "preset/copy_preset_drag";
    enum StatusBit : int { HasData = 1, Selected = 2, Loading = 4 };

    explicit PresetDataFrame(QWidget *parent = nullptr);
    // A tile of the dialog made in the dialog's tile area, where its layout keeps it.
    PresetDataFrame(presetDialog *dialog, QWidget *area);
    ~PresetDataFrame() override;

    void setPresetId(int id);
    int getPresetId() const;
    void setPresetName(QString name);
    QString getPresetName() const;
    QString getDefaultPresetName() const;
    QString storedName() const;
    void updatePresetName();
    void reTranslateUI();
    void setPresetDataStatus(bool hasData);
    bool getPresetDataStatus() const;
    void setSelected(bool selected, bool notify);
    bool isSelected() const;
    void setLoading(bool loading);
    bool isLoading() const;
    void setHovering(bool hovering);
    bool isHover() const;
    void setSupportCopyPreset(bool support);
    bool getSupportCopyPreset() const;
    void setIsSupportRightKey(bool support);
    bool getIsSupportRightKey() const { return m_supportRightKey; }
    void setRemaButtonVisable(bool visible);
    void updateUi();
    void updateSelectStatusUI(bool selected);
    void renamePreset();
    QString getStyleSheet() const;

    QToolButton *renameButton() const;
    QLabel *nameLabel() const;
    QLabel *selectBar() const;
    QLabel *statusIcon() const;
    bool isPressed() const { return m_pressed; }
    // The menu entries the tile offers now (texts), for the menu and for tests.
    QStringList menuEntries() const;
    // Reads a drop body; false when it is short or unreadable.
    static bool readPayload(const QByteArray &body, int &id);
    static QByteArray makePayload(int id);

signals:
    void signal_presetSelectedStatusChanged(PresetDataFrame *presetDataFrm);
    void signal_changePresetName(int presetId, QString presetName);
    void signal_currentItermSelect();
    void signal_copyPresetData(int srcPresetId, int dstPresetId);
    void signal_savePreset(int iPresetId);
    void signal_delPreset(int iPresetId);
    void signal_copyPreset(int iPresetId);
    void signal_pastePreset(int iPresetId);

public slots:
    void slot_changePresetName(int, QString presetName);
    void slot_buttonPressRename();
    void slot_savePreset();
    void slot_delPreset();
    void slot_copyPreset();
    void slot_pastePreset();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void initBaseUI();
    void applyLook(bool selected);
    // Whether `id` is the preset of a tile beside this one (of its dialog, or of the panel
    // that holds it): a dropped id goes into a device command.
    bool namesPreset(int id) const;

    struct Private;
    Private *d;
    bool m_pressed = false;
    presetDialog *m_dialog = nullptr;
    bool m_supportRightKey = true;
    QPoint m_pressPos;
};
