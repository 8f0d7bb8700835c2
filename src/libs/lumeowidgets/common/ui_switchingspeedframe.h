/*
 * Lays out a fixed 400 x 170 frame by absolute coordinates, with no layout object, then fills in
 * the texts. setupUi creates the labels as children of the frame, which owns them, and
 * retranslateUi can be called again alone after a language change.
 */
#pragma once

#include <QCoreApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>

// The form of SwitchingSpeedFrame: caption, divider and unit labels.
class Ui_SwitchingSpeedFrame
{
public:
    QLabel *label_speed = nullptr;
    QLabel *label_divider = nullptr;
    QLabel *label_speed_2 = nullptr;

    void setupUi(QFrame *frame)
    {
        if (frame->objectName().isEmpty())
            frame->setObjectName(QStringLiteral("SwitchingSpeedFrame"));
        frame->resize(400, 170);
        frame->setMinimumSize(QSize(400, 170));
        frame->setMaximumSize(QSize(400, 170));
        frame->setWindowIcon(QIcon(QStringLiteral(":/Resource/Images/icon/ICON_16.png")));
        frame->setStyleSheet(QString());
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        label_speed = new QLabel(frame);
        label_speed->setObjectName(QStringLiteral("label_speed"));
        label_speed->setGeometry(QRect(16, 12, 131, 20));
        label_speed->setStyleSheet(QString());
        label_divider = new QLabel(frame);
        label_divider->setObjectName(QStringLiteral("label_divider"));
        // Spans x = -2 to 400 while the frame covers 0 to 399, so the line runs past both edges
        // and leaves no gap.
        label_divider->setGeometry(QRect(-2, 100, 403, 2));
        label_divider->setStyleSheet(QString());
        label_speed_2 = new QLabel(frame);
        label_speed_2->setObjectName(QStringLiteral("label_speed_2"));
        label_speed_2->setGeometry(QRect(350, 36, 41, 20));
        label_speed_2->setStyleSheet(QString());
        retranslateUi(frame);
        // Wires slots of the frame named on_OBJECT_SIGNAL to its children by object name, so it
        // has to come after the names are set.
        QMetaObject::connectSlotsByName(frame);
    }

    void retranslateUi(QFrame *frame)
    {
        frame->setWindowTitle(QCoreApplication::translate("SwitchingSpeedFrame", "设置源切换速度"));
        label_speed->setText(QCoreApplication::translate("SwitchingSpeedFrame", "特效时间"));
        label_divider->setText(QString());
        label_speed_2->setText(QCoreApplication::translate("SwitchingSpeedFrame", "s"));
    }
};
