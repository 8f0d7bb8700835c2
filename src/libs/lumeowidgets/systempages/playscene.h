#pragma once

#include "lumeowidgets_global.h"

#include <devicescenesdata.h>
#include <edidata.h>
#include <framelessdialog.h>

#include <QDateTime>
#include <QGraphicsRectItem>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QTime>

class CheckBoxEx;
class QLabel;
class QPushButton;
class QTimeEdit;
class QTimer;

// One confirmed schedule as the dialog keeps it: times by row position.
struct LUMEOWIDGETS_EXPORT playSceneData
{
    QDateTime dateTime;
    bool switchedOn = false;
    bool setTime = false;
    QMap<int, QTime> timesByRow;
};
Q_DECLARE_METATYPE(playSceneData)

// The play schedule of one device's presets: a check box and a time of day per preset,
// one switch for timed playback, and the computer's clock. Confirming checks the times
// and hands the table on; nothing is sent to a device from here.
class LUMEOWIDGETS_EXPORT PlayScene : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    // Written without the namespace in the signals, so connections by signature text match.
    using TimeTableOfScenes = StateModel::TimeTableOfScenes;

    // Shows itself.
    PlayScene(QWidget *parent, QString title);
    ~PlayScene() override;

    void initSceneTimeTable(QMap<int, StateModel::DeviceScenesData> *scenes);
    void setScenesIsExit(QList<bool> available);
    void setSceneIsExitList(const QList<bool> &available);
    void setPlayScenesTime(StateModel::TimeTableOfScenes table);
    void setSceneTimeTableList(const QList<StateModel::PlayTimeOfScenes> &list);
    void setHWCurTime(QDateTime time);
    void setSystemTime(const QDateTime &time);
    void setHardTime(const QDateTime &time);
    QDateTime systemTime() const { return m_systemTime; }
    QDateTime hardTime() const { return m_hardTime; }
    bool isEnabledSceneTimeTabled() const { return m_tableEnabled; }
    void setIsEnabledSceneTimeTabled(bool enabled);
    playSceneData *getPlayScenesData() { return &m_record; }
    void readAndSetHardTime();
    bool IsHasEqualTime(playSceneData record) const;
    QString getTimeEditStyle(QString rule) const;

    void reTranslateUI() override;

    QList<CheckBoxEx *> rowCheckBoxes() const { return m_rowChecks; }
    QList<QTimeEdit *> rowTimeEdits() const { return m_rowTimes; }
    CheckBoxEx *timeSwitch() const { return m_timeSwitch; }
    QLabel *systemTimeLabel() const { return m_systemValue; }

    static constexpr int kMinimumIntervalSeconds = 5;

signals:
    void signal_readHardwareTime();
    void signal_completeScenesTime(TimeTableOfScenes table);
    void sceneTimeTable(playSceneData record);
    void signal_completeSetTiem(int type);
    void readHardTime();

public slots:
    void TimeOut();

private slots:
    void on_pushButton_settings_clicked();
    void on_pushButton_setHardTime_clicked();
    void on_pushButton_readHardTime_clicked();
    void slot_OnEditBoxChanged(QTime time);
    void slot_OnCompletePlayTimeSet(int iType);

private:
    QMap<int, QTime> checkedRowTimes() const;
    void clearRows();

    QDateTime m_systemTime;
    QDateTime m_hardTime;
    int m_ticks = 0;
    QList<CheckBoxEx *> m_rowChecks;
    QList<QTimeEdit *> m_rowTimes;
    QList<int> m_rowSceneNos;
    QList<bool> m_available;
    QMap<int, StateModel::DeviceScenesData> *m_scenes = nullptr;
    bool m_tableEnabled = false;
    QTimer *m_timer = nullptr;
    CheckBoxEx *m_timeSwitch = nullptr;
    playSceneData m_record;
    QWidget *m_owner = nullptr;
    bool m_followComputer = false;
    QWidget *m_rowsWidget = nullptr;
    QLabel *m_systemCaption = nullptr;
    QLabel *m_hardCaption = nullptr;
    QLabel *m_systemValue = nullptr;
    QLabel *m_hardValue = nullptr;
    QPushButton *m_readButton = nullptr;
    QPushButton *m_correctButton = nullptr;
};

// A movable marker that reports where it was picked up and stays inside a 295 x 100 field.
class LUMEOWIDGETS_EXPORT DisplayItem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
public:
    explicit DisplayItem(const QRectF &rect = QRectF(), QGraphicsItem *parent = nullptr);

signals:
    void signal_setSpinboxValue(int x, int y);

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
};
