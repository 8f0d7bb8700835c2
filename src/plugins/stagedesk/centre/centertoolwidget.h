/*
 * Declares a toolbar widget that outside code drives through setters and slots and listens to
 * through signals. Freeze and black each have two ways in: a private click handler that inverts
 * the state, and a public slot that takes the wanted state as its argument. The three state flags
 * are readable at any time through inline getters, and the button pointers are handed out by
 * accessors so that other code can reach a single button.
 */
#pragma once

#include "stagedesk_global.h"

#include <clanguagetranslateframe.h>

#include <QList>

class QHBoxLayout;
class QLabel;
class QPushButton;

// The row of editing buttons above the canvases. It keeps the lock, PGM-freeze and
// black-screen states and reports every change; everything else is a signal for the
// centre widget. Owned by the centre widget; GUI thread only.
class STAGEDESK_EXPORT CenterToolWidget : public CLanguageTranslateFrame
{
    Q_OBJECT
public:
    // Qt's auto-repeat takes a delay before the first repeat and an interval between the later
    // ones. With 500 and 200, a button held for one second repeats at 500, 700 and 900 ms.
    static constexpr int kButtonSide = 30;
    static constexpr int kAutoRepeatDelayMs = 500;
    static constexpr int kAutoRepeatIntervalMs = 200;

    explicit CenterToolWidget(QWidget *parent = nullptr);
    ~CenterToolWidget() override;

    void initWidget();
    void refreshButtonStatus();
    void updateUndoStatus(bool canUndo, bool canRedo);
    void lockedWindowsStatusChanged(bool locked);
    void FreezeBlackButtonEnableStatus(bool enable);
    // Declared signed char rather than char, so a negative status keeps its sign on platforms
    // where plain char is unsigned.
    void setDeviceTreeActiveStatus(signed char status);
    void setPvwPgmButtonShow(bool show);
    void syncPgmDisplayMode(int mode);
    void clearPGMStatus();
    void changeDeviceMode(int mode);
    void enableOneControlOverCenterToolWidget(bool enable);
    // Not const, unlike the flag getters below, so it cannot be called through a const pointer or
    // reference.
    int getDeviceMode();
    void updatePgmButtonStatus(bool frozen);
    void updatePgmButtonBlankScreenStatus(bool black);
    void setToolButtonEnable(bool enable);
    void on_enabledUndo(bool enable);
    void on_enabledRedo(bool enable);
    void reTranslateUI() override;

    // These return the stored flags and do not look at the buttons, so they are right only as long
    // as every change of state also goes through the flags.
    bool isFrozen() const { return m_freeze; }
    bool isBlack() const { return m_black; }
    bool isLocked() const { return m_locked; }

    // The accessors return the member pointer itself, which is null if read before the button has
    // been assigned. Callers share the live widget: a change made through the pointer shows in the
    // toolbar at once.
    QPushButton *undoButton() const { return m_undo; }
    QPushButton *redoButton() const { return m_redo; }
    QPushButton *lockButton() const { return m_lock; }
    QPushButton *clearButton() const { return m_clear; }
    QPushButton *firstZoomButton() const { return m_zoomFirst; }
    QPushButton *secondZoomButton() const { return m_zoomSecond; }
    QPushButton *fitButton() const { return m_fit; }
    QPushButton *freezeButton() const { return m_freezeButton; }
    QPushButton *blackButton() const { return m_blackButton; }
    QPushButton *swapButton() const { return m_swap; }
    QPushButton *flybackButton() const { return m_flyback; }
    QPushButton *savePresetButton() const { return m_savePreset; }
    QLabel *freezeDivider() const { return m_freezeDivider; }

signals:
    void signal_zoomview(bool);
    void signal_lockAllWindow(bool);
    void signal_adapterZoomView();
    void signal_undo(bool);
    void signal_copyPresetNoList(QList<qint32>, bool);
    void signal_clearEditingArea();
    void signal_setPgmStatus(bool pgmStatus);
    void signal_setPgmBlankScreen(bool pgmBlankScreenStatus);
    void signal_swapwindow(bool);
    void signal_flybackWindow(bool);
    void signal_savePreset(bool);

public slots:
    void slot_undo();
    void slot_redo();
    void slot_zoomOut();
    void slot_zoomIn();
    void slot_lockWindow();
    void slot_adapterZoom();
    void slot_changedLockedStatus(bool bLocked);
    void slot_ApplyDataToScene(QList<qint32> sceneIdList);
    void slot_clearPresetData();
    // Direct calls: the state given is taken as it is.
    void slot_setPgmButtonStatus(bool click);
    void slot_setPgmButtonBlankScreenStatus(bool click);
    void slot_setWindowSwapButtonVisible(bool bIsShow);

private:
    // The operator's (or clearPGMStatus's) click: the state is inverted.
    void freezeClicked();
    void blackClicked();
    // Takes the state to reach, not a toggle, so that the inverting click and the direct slot can
    // both be expressed as one target value.
    void applyFreeze(bool frozen);
    void applyBlack(bool black);
    void styleLock();
    void styleFreeze();
    void styleBlack();
    void updateSelfTestIsNormal();
    void setTips();
    QPushButton *makeButton(const char *property);
    QLabel *makeDivider();

    // All flags start false: a new toolbar reads as not frozen, not black and not locked, with
    // undo and redo off.
    bool m_freeze = false;
    QHBoxLayout *m_layout = nullptr;
    QPushButton *m_undo = nullptr;
    QPushButton *m_redo = nullptr;
    QPushButton *m_lock = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_zoomFirst = nullptr;
    QPushButton *m_zoomSecond = nullptr;
    QPushButton *m_fit = nullptr;
    QLabel *m_freezeDivider = nullptr;
    QPushButton *m_freezeButton = nullptr;
    QPushButton *m_blackButton = nullptr;
    QPushButton *m_swap = nullptr;
    QPushButton *m_flyback = nullptr;
    QPushButton *m_savePreset = nullptr;
    bool m_black = false;
    bool m_locked = false;
    bool m_undoEnabled = false;
    bool m_redoEnabled = false;
};
