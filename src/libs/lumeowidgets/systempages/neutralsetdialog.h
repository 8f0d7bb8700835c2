/*
 * Interface of the dialog that collects a model name and a boot picture. A caller connects
 * signal_uploadCustom, sets m_deviceName and then calls showNeutralDialog(), which copies that
 * name into the fields. The two static checks need no dialog instance, and the accessors expose
 * the widgets themselves, so changing them changes what OK reads.
 */
#pragma once

#include "lumeowidgets_global.h"

#include <framelessdialog.h>

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class AboutUsListWidget;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;

// Hidden branding tool: a custom model name and boot picture for the selected device.
// Apply hands both on through signal_uploadCustom; nothing is sent from here.
class LUMEOWIDGETS_EXPORT NeutralSetDialog : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    // setRadioChecked() takes these as plain integers, so the numbers are part of the interface.
    enum CustomeMode { Erro_Mode = 0, Default_Mode = 1, Neutral_Mode = 2, custome_Mode = 3 };
    Q_ENUM(CustomeMode)

    static const char *const kDefaultImagePath;
    // Limits both the edit field and isValidModelName(); a name of exactly 20 characters still
    // passes.
    static constexpr int kMaxModelLength = 20;

    // Shows itself.
    explicit NeutralSetDialog(QWidget *parent = nullptr);

    void showNeutralDialog();
    void setRadioChecked(int mode);
    // Replaces only the image whose size is checked; the path to be sent stays the same.
    void setCustomImage(QImage image);
    void addAboutUsItem(QString name, QString describ);
    void clearAboutUsList();
    void reTranslateUI() override;

    // "480*320" -> 480 x 320; no asterisk or empty -> 320 x 240.
    static QSize expectedSize(const QString &sizeText);
    // The whole name passes the custom-model validator.
    static bool isValidModelName(const QString &name);

    QLineEdit *deviceNameEdit() const { return m_deviceEdit; }
    QLineEdit *customModelEdit() const { return m_customEdit; }
    QString imagePath() const { return m_imagePath; }
    // Takes a plain path or a file address and loads the image at once. The preview is not
    // redrawn.
    void setImagePath(const QString &path);
    QStackedWidget *pages() const { return m_stack; }
    QLabel *sizeLabel() const { return m_sizeLabel; }

    // Set directly by the caller. A later change shows up only at the next showNeutralDialog().
    QString m_deviceName;

signals:
    // An empty imagePath stands for the default picture; modelName is Latin-1 text and may be
    // empty.
    void signal_uploadCustom(QString imagePath, QByteArray modelName);

public slots:
    void slot_customClicked();
    void slot_devInfoClicked();
    void slot_startViewClicked();
    void slot_aboutUsClicked();
    void slot_chooseFile();
    void slot_resetImage();
    void slot_closeDialog();
    void slot_applyData();

private:
    QString currentSizeText() const;
    bool firstDeviceHasControlData() const;
    void selectTab(int page);
    void setPreviewStyle(const QString &style);
    void refuse(const QString &text);

    // Holds kDefaultImagePath when no custom picture is selected.
    QString m_imagePath;
    QImage m_customImage;
    AboutUsListWidget *m_aboutUsList = nullptr;

    QLabel *m_companyLabel = nullptr;
    QRadioButton *m_customRadio = nullptr;
    QRadioButton *m_defaultRadio = nullptr;
    QRadioButton *m_neutralRadio = nullptr;
    QLabel *m_companyTip = nullptr;
    QFrame *m_border = nullptr;
    QPushButton *m_tabDevice = nullptr;
    QPushButton *m_tabPicture = nullptr;
    QPushButton *m_tabAbout = nullptr;
    QStackedWidget *m_stack = nullptr;
    QLabel *m_modelHeader = nullptr;
    QLabel *m_customHeader = nullptr;
    QLineEdit *m_deviceEdit = nullptr;
    QLineEdit *m_customEdit = nullptr;
    QLabel *m_noteLabel = nullptr;
    QLabel *m_noteText = nullptr;
    QLabel *m_preview = nullptr;
    QLabel *m_pictureNote = nullptr;
    QLabel *m_pictureNoteText = nullptr;
    QLabel *m_requirements = nullptr;
    QLabel *m_bmpOnly = nullptr;
    QLabel *m_sizeLabel = nullptr;
    QPushButton *m_chooseButton = nullptr;
    QPushButton *m_resetButton = nullptr;
    QCheckBox *m_showAbout = nullptr;
};
