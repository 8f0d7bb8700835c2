#pragma once

#include "stagedesk_global.h"

#include <QFrame>
#include <QList>
#include <QString>

class QCheckBox;
class QGridLayout;
class QLabel;
class ToolButtonEx;

struct PresetInfo_t
{
    int id = 0;
    QString name;
    bool hasData = false;
};

// The form of the copy-scene frame: its labels and the frame the preset boxes go in.
class STAGEDESK_EXPORT Ui_FrmCopySceneData
{
public:
    QLabel *label_currentScene = nullptr;
    QLabel *label_SceneName = nullptr;
    QLabel *label_SceneList = nullptr;
    QFrame *frame_SceneList = nullptr;
    QLabel *label = nullptr;
    QLabel *label_SceneListTip = nullptr;

    void setupUi(QFrame *frame);
    void retranslateUi(QFrame *frame);
};

// A modal frame that picks, one box per preset, the presets to copy the current one
// into, and reports the positions of the picked boxes. It changes nothing itself.
class STAGEDESK_EXPORT SaveAsPresetData : public QFrame
{
    Q_OBJECT
public:
    explicit SaveAsPresetData(QWidget *parent = nullptr);
    ~SaveAsPresetData() override;

    void updateUIText();
    void setCurrentInfo(PresetInfo_t const &info);
    void setSceneList(QList<PresetInfo_t> const &list);
    void CreateUI();
    void DeleteUI();

    QList<QCheckBox *> boxes() const { return m_boxes; }
    Ui_FrmCopySceneData *form() const { return m_ui; }
    ToolButtonEx *applyButton() const { return m_apply; }
    ToolButtonEx *okButton() const { return m_ok; }
    ToolButtonEx *cancelButton() const { return m_cancel; }

signals:
    void signal_applyDataToScene(QList<qint32> copySceneList);

private slots:
    void on_checkBox_clicked(bool);
    void on_pushButton_application_clicked();
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();

private:
    QList<PresetInfo_t> m_scenes;
    QGridLayout *m_outer = nullptr;
    QGridLayout *m_inner = nullptr;
    QList<QCheckBox *> m_boxes;
    int m_currentId = -1;
    QString m_currentName;
    Ui_FrmCopySceneData *m_ui = nullptr;
    ToolButtonEx *m_apply = nullptr;
    ToolButtonEx *m_ok = nullptr;
    ToolButtonEx *m_cancel = nullptr;
};
