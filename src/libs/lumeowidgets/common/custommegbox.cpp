#include "custommegbox.h"

#include "custommessagebox.h"
#include "internal/widgetsupport.h"

#include <QPixmap>

namespace {

int run(QWidget *parent, const QString &title, const QString &text, const char *icon, bool applyKeepsOpen,
        bool hideOk, bool hideCancel, bool hideApply, const QString &applyText, const QString &okText,
        const QString &cancelText)
{
    auto *box = new CustomMessageBox(parent, false);
    box->setBoxInformation(title, text, QPixmap(QString::fromLatin1(icon)), applyKeepsOpen, hideOk, hideCancel,
                           hideApply, applyText, okText, cancelText);
    box->raise();
    return box->exec();
}

} // namespace

CustomMegBox::CustomMegBox(QObject *parent)
    : QObject(parent)
{
}

int CustomMegBox::informationMessageBox(QWidget *parent, QString title, QString text, QString buttonText)
{
    return run(parent, title, text, kInformationIcon, false, false, true, true, QString(), buttonText, QString());
}

int CustomMegBox::waringMessageBox(QWidget *parent, QString title, QString text, QString buttonText)
{
    return run(parent, title, text, kWarningIcon, false, false, true, true, QString(), buttonText, QString());
}

int CustomMegBox::criticalMessageBox(QWidget *parent, QString title, QString text, QString buttonText)
{
    return run(parent, title, text, kErrorIcon, false, false, true, true, QString(), buttonText,
               QStringLiteral("cancelText"));
}

int CustomMegBox::correctMessageBox(QWidget *parent, QString title, QString text, QString okText, QString cancelText)
{
    return run(parent, title, text, kInformationIcon, false, false, false, true, QString(), okText, cancelText);
}

int CustomMegBox::questionMessageBox(QWidget *parent, QString title, QString text, QString okText, QString cancelText)
{
    qDebug() << "CustomMegBox::questionMessageBox parent ==== " << parent;
    return run(parent, title, text, kQuestionIcon, false, false, false, true, QString(), okText, cancelText);
}

int CustomMegBox::questionMessageBox(QWidget *parent, QString title, QString text, bool applyKeepsOpen,
                                     QString applyText, QString okText, QString cancelText)
{
    return run(parent, title, text, kQuestionIcon, applyKeepsOpen, false, false, false, applyText, okText,
               cancelText);
}

int CustomMegBox::questionMessageBox(QWidget *parent, QString title, QString text, QString okText,
                                     QString cancelText, QSize size, bool useStyleSheet)
{
    auto *box = new CustomMessageBox(parent, useStyleSheet);
    box->setFixedSize(size);
    box->setBoxInformation(title, text, QPixmap(QString::fromLatin1(kQuestionIcon)), false, false, false, true,
                           QString(), okText, cancelText);
    box->raise();
    return box->exec();
}

void CustomMegBox::questionMessageBox(QWidget *parent, QString title, QString text, QString buttonText)
{
    auto *box = new CustomMessageBox(parent, false);
    box->setBoxInformation(title, text, QPixmap(QString::fromLatin1(kQuestionIcon)), false, false, true, true,
                           QString(), buttonText, QString());
    connect(box, &QDialog::finished, this, &CustomMegBox::signal_doThings);
    box->showNormal();
    box->raise();
}
