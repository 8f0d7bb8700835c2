#pragma once

#include "lumeowidgets_global.h"

#include <QDialog>

class QLabel;
class QMovie;
class QPushButton;

// The small frameless "please wait" dialog: an animation, one line of text (optionally
// with a percentage) and, on request, a Cancel button that asks before it reports
// cancelClicked. The owner shows and hides it. GUI thread only.
class LUMEOWIDGETS_EXPORT Dialog_Processing : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kBaseWidth = 345;

    explicit Dialog_Processing(QWidget *parent = nullptr);
    ~Dialog_Processing() override;

    void setProcessValue(int value);
    void setProcessValue(int value, QString text, bool showCancel);
    double processValue() const { return m_processValue; }
    void setTextLabelValue(QString text);
    void setTextLabelValue(QString text, bool showCancel);
    void setShowOrHideCancelButtonFormSize(bool show);
    void setCancelButtonText(const QString &text);
    void updataLangrage();
    // Hides QWidget::hide(); also folds the Cancel row away.
    virtual void hide();

    QString text() const;
    QPushButton *cancelButton() const { return m_cancelButton; }
    bool isCancelShown() const { return m_cancelShown; }
    int baseHeight() const { return m_baseHeight; }

signals:
    void cancelClicked();

public slots:
    void on_pushButton_Cancel_clicked(bool);
    void on_Dialog_Processing_accepted();
    void onScreenCountChanged(int);
    void onPrimaryScreenChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *m_cancelButton = nullptr;
    QMovie *m_movie = nullptr;
    QLabel *m_pictureLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    double m_processValue = 0;
    int m_baseHeight = 0;
    bool m_cancelShown = false;
};
