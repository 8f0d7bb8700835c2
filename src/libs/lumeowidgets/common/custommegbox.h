#pragma once

#include "lumeowidgets_global.h"

#include <QObject>
#include <QSize>
#include <QString>

class QWidget;

// Builds, fills and runs a CustomMessageBox and hands back the button pressed: 1 for OK,
// 0 for Cancel (and every other way of closing), 2 for Apply. Texts pass through as
// given. The one member function does not block; its result arrives in signal_doThings.
class LUMEOWIDGETS_EXPORT CustomMegBox : public QObject
{
    Q_OBJECT
public:
    explicit CustomMegBox(QObject *parent = nullptr);

    static int informationMessageBox(QWidget *parent, QString title, QString text, QString buttonText);
    static int waringMessageBox(QWidget *parent, QString title, QString text, QString buttonText);
    static int criticalMessageBox(QWidget *parent, QString title, QString text, QString buttonText);
    static int correctMessageBox(QWidget *parent, QString title, QString text, QString okText, QString cancelText);
    static int questionMessageBox(QWidget *parent, QString title, QString text, QString okText, QString cancelText);
    static int questionMessageBox(QWidget *parent, QString title, QString text, bool applyKeepsOpen,
                                  QString applyText, QString okText, QString cancelText);
    static int questionMessageBox(QWidget *parent, QString title, QString text, QString okText, QString cancelText,
                                  QSize size, bool useStyleSheet);
    // Shows the box and returns at once.
    void questionMessageBox(QWidget *parent, QString title, QString text, QString buttonText);

    static constexpr const char *kInformationIcon = ":/Resource/Images/globalResource/messageBox/information.png";
    static constexpr const char *kWarningIcon = ":/Resource/Images/globalResource/messageBox/waring.png";
    static constexpr const char *kErrorIcon = ":/Resource/Images/globalResource/messageBox/error.png";
    static constexpr const char *kQuestionIcon = ":/Resource/Images/globalResource/messageBox/question.png";

signals:
    void signal_doThings(int type);
};
