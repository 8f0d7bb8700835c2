/*
 * Builds and runs a modal frame that offers one check box per preset and reports which were ticked
 * as copy targets. The caller gives the current preset through setCurrentInfo and then the list
 * through setSceneList, which rebuilds the boxes; the order matters because the current preset's
 * box is disabled while it is built. Box i stands for entry i of the stored list, and both the tip
 * and the emitted positions rely on that shared index.
 */
#include "saveaspresetdata.h"

#include <checkboxex.h>
#include <toolbuttonex.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

// Uses fixed pixel positions and no layout: captions end at x = 13 + 91 = 104 and their contents
// start at 110.
void Ui_FrmCopySceneData::setupUi(QFrame *frame)
{
    if (frame->objectName().isEmpty())
        frame->setObjectName(QStringLiteral("FrmCopySceneData"));
    frame->resize(570, 526);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto label_ = [frame](const char *name, QRect geometry) {
        auto *l = new QLabel(frame);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(geometry);
        return l;
    };
    label_currentScene = label_("label_currentScene", QRect(13, 10, 91, 20));
    label_currentScene->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_SceneName = label_("label_SceneName", QRect(110, 10, 271, 21));
    label_SceneList = label_("label_SceneList", QRect(13, 47, 91, 20));
    label_SceneList->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    frame_SceneList = new QFrame(frame);
    frame_SceneList->setObjectName(QStringLiteral("frame_SceneList"));
    frame_SceneList->setGeometry(QRect(110, 47, 441, 381));
    frame_SceneList->setMinimumSize(441, 381);
    frame_SceneList->setMaximumSize(441, 381);
    frame_SceneList->setFrameShape(QFrame::StyledPanel);
    frame_SceneList->setFrameShadow(QFrame::Raised);
    label = label_("label", QRect(0, 472, 571, 2));
    label_SceneListTip = label_("label_SceneListTip", QRect(110, 430, 441, 31));
    label_SceneListTip->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    retranslateUi(frame);
    // Runs while just the labels and the list frame exist, so the on_ slots for buttons and boxes
    // are connected explicitly where those are made.
    QMetaObject::connectSlotsByName(frame);
}

void Ui_FrmCopySceneData::retranslateUi(QFrame *frame)
{
    frame->setWindowTitle(QCoreApplication::translate("FrmCopySceneData", "Frame"));
    label_currentScene->setText(QCoreApplication::translate("FrmCopySceneData", "current preset："));
    label_SceneName->setText(QString());
    label_SceneList->setText(QCoreApplication::translate("FrmCopySceneData", "copy to："));
    label_SceneListTip->setText(QCoreApplication::translate("FrmCopySceneData", "clear data"));
}

SaveAsPresetData::SaveAsPresetData(QWidget *parent) : QFrame(parent), m_ui(new Ui_FrmCopySceneData)
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_ShowModal);
    // Qt::Dialog makes the frame a window of its own even when it has a parent, which the modality
    // set above needs.
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setProperty("isLumeo", true);
    setProperty("isSaveAsPresetData", true);
    m_ui->label_SceneListTip->hide();
    m_ui->label_SceneListTip->setWordWrap(true);
    auto button = [this](int kind, QRect geometry, const char *key, const char *slot) {
        auto *b = new ToolButtonEx(this, ToolButtonEx::ButtonType(kind), QString(), QString());
        b->setGeometry(geometry);
        b->setText(QCoreApplication::translate("GlobalButtonTranslate", key));
        connect(b, SIGNAL(clicked()), this, slot);
        return b;
    };
    m_apply = button(5, QRect(300, 484, 70, 34), QT_TRANSLATE_NOOP("GlobalButtonTranslate", "apply"),
                     SLOT(on_pushButton_application_clicked()));
    m_cancel = button(6, QRect(480, 484, 70, 34), QT_TRANSLATE_NOOP("GlobalButtonTranslate", "cancel"),
                      SLOT(on_pushButton_cancel_clicked()));
    m_ok = button(5, QRect(390, 484, 70, 34), QT_TRANSLATE_NOOP("GlobalButtonTranslate", "ok"),
                  SLOT(on_pushButton_ok_clicked()));
    // All three places are read before any is changed, since each move overwrites one. From left
    // to right the result is cancel at 300, apply at 390 and ok at 480.
    const QRect apply = m_apply->geometry();
    const QRect cancel = m_cancel->geometry();
    const QRect ok = m_ok->geometry();
    m_cancel->setGeometry(apply);
    m_ok->setGeometry(cancel);
    m_apply->setGeometry(ok);
    setWindowTitle(QCoreApplication::translate("StageDeskTranslate", "PresetCopy"));
    updateUIText();
}

SaveAsPresetData::~SaveAsPresetData()
{
    // The boxes and layouts go while the list frame still exists. Deleting m_ui frees the struct
    // of pointers alone; the widgets it names are children of this frame and go with it.
    DeleteUI();
    delete m_ui;
}

void SaveAsPresetData::updateUIText()
{
    m_ui->label_currentScene->setText(QCoreApplication::translate("StageDeskTranslate", "current preset:"));
    m_ui->label_SceneList->setText(QCoreApplication::translate("StageDeskTranslate", "copy data to:"));
    m_ui->label_SceneListTip->setText(
        QCoreApplication::translate("StageDeskTranslate", "green preset has data,select this,will change this data."));
}

void SaveAsPresetData::setCurrentInfo(PresetInfo_t const &info)
{
    // Stores the id without touching boxes already built; CreateUI compares against it on the next
    // setSceneList.
    m_currentId = info.id;
    m_currentName = info.name;
    m_ui->label_SceneName->setText(info.name);
}

void SaveAsPresetData::setSceneList(QList<PresetInfo_t> const &list)
{
    m_scenes = list;
    CreateUI();
}

void SaveAsPresetData::CreateUI()
{
    // A widget holds one layout at a time, so the old one must be gone before a new one is
    // installed on the list frame.
    DeleteUI();
    m_outer = new QGridLayout(m_ui->frame_SceneList);
    m_outer->setSpacing(0);
    m_outer->setContentsMargins(1, 1, 1, 1);
    m_inner = new QGridLayout;
    m_inner->setSpacing(32);
    m_inner->setContentsMargins(10, 0, 0, 0);
    for (int i = 0; i < m_scenes.size(); ++i) {
        const PresetInfo_t &scene = m_scenes.at(i);
        auto *box = new CheckBoxEx;
        // Bound to clicked and not toggled, so the setChecked call below does not run the slot.
        connect(box, SIGNAL(clicked(bool)), this, SLOT(on_checkBox_clicked(bool)));
        box->setText(scene.name);
        box->setChecked(false);
        const QColor colour = scene.hasData ? QColor(34, 172, 54) : QColor(210, 210, 210);
        box->setFontColor(colour);
        box->setDisabledFontColor(colour);
        // Two boxes to a row: entry 5 goes to row 5 / 2 = 2, column 5 % 2 = 1.
        m_inner->addWidget(box, i / 2, i % 2);
        m_boxes.append(box);
        // An unchecked, disabled box cannot be ticked by the user, which keeps the current preset
        // out of its own copy targets.
        if (scene.id == m_currentId)
            box->setEnabled(false);
    }
    // The boxes have no parent until this call hands them to the list frame.
    m_outer->addLayout(m_inner, 0, 0);
}

void SaveAsPresetData::DeleteUI()
{
    // Works from the inside out: deleting the outer layout first would also delete the inner one
    // and leave m_inner dangling. Null pointers make a repeated call harmless.
    qDeleteAll(m_boxes);
    m_boxes.clear();
    delete m_inner;
    m_inner = nullptr;
    delete m_outer;
    m_outer = nullptr;
}

void SaveAsPresetData::on_checkBox_clicked(bool)
{
    // Recomputed over all boxes, not from the clicked one: unticking a box must keep the tip while
    // another ticked preset has data.
    bool tip = false;
    for (int i = 0; i < m_scenes.size() && i < m_boxes.size(); ++i)
        tip = tip || (m_boxes.at(i)->isChecked() && m_scenes.at(i).hasData);
    m_ui->label_SceneListTip->setVisible(tip);
}

void SaveAsPresetData::on_pushButton_application_clicked()
{
    // Collects list indexes, not preset ids: with the first and fourth boxes ticked it emits 0 and
    // 3. With none ticked the signal still goes out, carrying an empty list.
    QList<qint32> positions;
    for (int i = 0; i < m_boxes.size(); ++i) {
        if (m_boxes.at(i)->isChecked())
            positions.append(i);
    }
    emit signal_applyDataToScene(positions);
}

void SaveAsPresetData::on_pushButton_ok_clicked()
{
    // The positions are emitted before the window closes, so directly connected receivers run
    // while it is still open.
    on_pushButton_application_clicked();
    close();
}

void SaveAsPresetData::on_pushButton_cancel_clicked()
{
    close();
}
