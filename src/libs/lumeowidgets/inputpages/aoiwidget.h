#pragma once

#include "clanguagetranslateframe.h"
#include "lumeowidgets_global.h"

#include <QRect>

class QPushButton;
class QVBoxLayout;
class CheckBoxEx;
class InterceptWidget;

class LUMEOWIDGETS_EXPORT Ui_AOIWidget
{
public:
    void setupUi(QWidget *widget);
    void retranslateUi(QWidget *widget);
};

// The area of interest of an output: a "Cut" switch and the rectangle of the picture
// that is used. Every change leaves as signal_sendChangedData.
class LUMEOWIDGETS_EXPORT AOIWidget : public CLanguageTranslateFrame
{
    Q_OBJECT

public:
    explicit AOIWidget(QWidget *parent = nullptr);

    void setAOIData(bool cut, QRect rect);
    void setWidthAOIRange(int min, int max);
    void setHeigthAOIRange(int min, int max);
    void reTranslateUI() override;
    // Sends what the page shows, as a change would (the dialog's Apply).
    void sendCurrent();

    InterceptWidget *rectEditor() const { return m_editor; }
    CheckBoxEx *cutCheck() const { return m_checkCut; }
    QPushButton *resetButton() const { return m_btnReset; }

signals:
    void signal_sendChangedData(bool cut, QRect rect);

private slots:
    void slot_OnRectValueChanged(QRect rt);
    void slot_OnCheckBoxValueChanged(bool bValue);
    void slot_OnResetButtonClicked(bool);

private:
    Ui_AOIWidget ui;
    QVBoxLayout *m_mainLayout = nullptr;
    InterceptWidget *m_editor = nullptr;
    CheckBoxEx *m_checkCut = nullptr;
    QPushButton *m_btnReset = nullptr;
};
