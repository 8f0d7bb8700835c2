#pragma once

#include "textpicture_global.h"

#include <QColor>
#include <QMainWindow>
#include <QSize>
#include <QStringList>

#include <climits>
#include <memory>

class ComboBoxEx;
class Config;
class QAction;
class QFile;
class QFontComboBox;
class QFrame;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextCharFormat;
class QToolBar;

// The text-to-picture editor: the operator types a short text, chooses font, size,
// style and colour, and Send renders it into a picture (two-colour, or ARGB with a
// transparent background), emits it and closes. The editor keeps a copy of the
// settings it was built with. GUI thread only.
class TEXTPICTURE_EXPORT ExportTextImage : public QMainWindow
{
    Q_OBJECT
public:
    // A single-line text holds at most this many characters.
    static constexpr int kSingleLineLimit = 1024;
    // The smallest canvas a picture is limited to.
    static constexpr int kMinimumCanvas = 64;

    ExportTextImage(Config *settings, bool singleLine, QWidget *parent = nullptr);
    ~ExportTextImage() override;

    QSize getCnavasSize() const { return m_canvasSize; }
    void setCnavasSize(const QSize &size);
    void setTotalPixel(int pixels) { m_pixelBudget = pixels; }
    int getTotalPixel() const { return m_pixelBudget; }
    bool getIsSendARGBimage() const { return m_argb; }
    void setIsSendARGBimage(bool argb) { m_argb = argb; }
    QSize getScreenSize() const { return m_screenSize; }
    void setScreenSize(const QSize &size) { m_screenSize = size; }
    void setTextInfo(QString text, QFont font, QColor colour);
    void newTab(const QString &fileName, QFile &file);

    QColor fontColor() const { return m_fontColor; }
    bool isSingleLine() const { return m_singleLine; }
    QPlainTextEdit *currentEdit() const;
    QPushButton *sendButton() const { return m_sendButton; }
    QPushButton *closeButton() const { return m_closeButton; }
    QAction *boldAction() const { return m_boldAction; }
    QAction *italicAction() const { return m_italicAction; }
    QAction *underlineAction() const { return m_underlineAction; }
    QFontComboBox *fontBox() const { return m_fontBox; }
    ComboBoxEx *sizeBox() const { return m_sizeBox; }
    ComboBoxEx *colourBox() const { return m_colourBox; }
    QString rememberedSize() const { return m_rememberedSize; }
    const Config *settings() const { return m_settings.get(); }

signals:
    // The picture belongs to the editor and lives only while the signal is delivered:
    // receivers connect directly and copy it.
    void exportTextImage(QImage *image, QColor colour, QFont font, QString text);

public slots:
    QImage *expImage();
    void textStyle();
    void textFontFamily(const QString &family);
    void textStyle(int index);
    void updateTextStyleActs(const QString &style);
    void textSize(const QString &size);
    void on_comboSizeEditTextChanged(const QString &size);
    void textColor(int index);
    void currentChanged(int index);
    void modificationChanged(bool changed);
    void selectionChanged();
    void on_textChanged();
    void colorStyle();
    void newFile();
    void setsystemStyle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void init(const Config *settings);
    void setupFormatMenu();
    void setupFormatActions();
    void updateRecentFilesList(Config *settings);
    void fillColorList();
    void colorChanged(const QColor &colour);
    void mergeFormatOnWordOrSelection(const QTextCharFormat &format);
    void applyRememberedSize();
    QFont pictureFont() const;
    void noteContentsChange(int position, int removed, int added);

    std::unique_ptr<Config> m_settings;
    QTabWidget *m_tabWidget = nullptr;
    QStringList m_tabNames;
    QMenuBar *m_menuBar = nullptr;
    QToolBar *m_formatToolBar = nullptr;
    QToolBar *m_fontToolBar = nullptr;
    ComboBoxEx *m_styleBox = nullptr;
    QFontComboBox *m_fontBox = nullptr;
    ComboBoxEx *m_sizeBox = nullptr;
    ComboBoxEx *m_colourBox = nullptr;
    QMenu *m_formatMenu = nullptr;
    QColor m_fontColor = QColor(2, 2, 2);
    QMenu *m_fontMenu = nullptr;
    QAction *m_boldAction = nullptr;
    QAction *m_italicAction = nullptr;
    QAction *m_underlineAction = nullptr;
    QPushButton *m_sendButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QFrame *m_centralFrame = nullptr;
    QString m_rememberedFamily;
    QString m_rememberedSize;
    QSize m_canvasSize = QSize(-1, -1);
    int m_pixelBudget = INT_MAX;
    bool m_argb = false;
    QSize m_screenSize = QSize(1920, 1080);
    QWidget *m_owner = nullptr;
    bool m_singleLine = false;
    bool m_trimming = false;
    int m_lastAdded = 0; // characters the last document change added
};
