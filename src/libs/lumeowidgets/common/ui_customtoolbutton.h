/*
 * Places two child labels at fixed positions on a frame supplied by the caller, with no layout, so
 * resizing the frame does not move them.
 */
#pragma once

#include <QFrame>
#include <QLabel>

// The form of CustomToolButton: its caption label and icon label.
class Ui_CustomToolButton
{
public:
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;

    void setupUi(QFrame *frame)
    {
        if (frame->objectName().isEmpty())
            frame->setObjectName(QStringLiteral("CustomToolButton"));
        frame->resize(72, 76);
        frame->setWindowTitle(QStringLiteral("Frame"));
        label = new QLabel(frame);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(1, 52, 70, 16);
        label->setText(QStringLiteral("TextLabel"));
        label_2 = new QLabel(frame);
        label_2->setObjectName(QStringLiteral("label_2"));
        // Centred across the 72-pixel frame, 14 + 44 + 14; its bottom edge at 5 + 44 = 49 stays
        // clear of the caption at 52.
        label_2->setGeometry(14, 5, 44, 44);
        label_2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
};
