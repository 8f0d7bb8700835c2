/*
 * Builds the widget tree of a small popup frame: an outer grid fills the frame with one board, and
 * the board's own grid stacks a narrow marker row over a scroll area. The members are plain
 * pointers that stay null until setupUi has run, after which they give the owner access to the
 * created parts. Qt's parent-child tree owns the widgets, so destroying this object frees none of
 * them. setupUi is meant to run once per frame, because Qt refuses a second layout on a widget
 * that already has one.
 */
#pragma once

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QSpacerItem>
#include <QWidget>

// The form of PopUpWindow: a board with the pointer row above a scroll area.
class Ui_PopUpWindow
{
public:
    QGridLayout *gridLayout = nullptr;
    QFrame *frameboard = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QFrame *fameMouse = nullptr;
    QSpacerItem *horizontalSpacer_2 = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;

    void setupUi(QFrame *frame)
    {
        // A name the caller has set is kept, so style sheets or lookups that use it go on working.
        if (frame->objectName().isEmpty())
            frame->setObjectName(QStringLiteral("PopUpWindow"));
        frame->resize(215, 232);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        frame->setLineWidth(6);
        frame->setWindowTitle(QStringLiteral("Frame"));
        gridLayout = new QGridLayout(frame);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(0);
        gridLayout->setContentsMargins(0, 0, 0, 0);
        frameboard = new QFrame(frame);
        frameboard->setObjectName(QStringLiteral("frameboard"));
        frameboard->setFrameShape(QFrame::StyledPanel);
        frameboard->setFrameShadow(QFrame::Raised);
        frameboard->setLineWidth(0);
        gridLayout_2 = new QGridLayout(frameboard);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        gridLayout_2->setSpacing(0);
        gridLayout_2->setContentsMargins(0, 0, 0, 0);
        horizontalLayout = new QHBoxLayout;
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        // Both spacers expand alike, so the spare width is split between them and the 20 px marker
        // stays about centred at whatever width the frame has.
        horizontalSpacer = new QSpacerItem(87, 8, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer);
        fameMouse = new QFrame(frameboard);
        fameMouse->setObjectName(QStringLiteral("fameMouse"));
        fameMouse->setMinimumSize(20, 12);
        fameMouse->setMaximumSize(20, 12);
        fameMouse->setFrameShape(QFrame::StyledPanel);
        fameMouse->setFrameShadow(QFrame::Raised);
        fameMouse->setLineWidth(0);
        horizontalLayout->addWidget(fameMouse);
        horizontalSpacer_2 = new QSpacerItem(86, 8, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer_2);
        gridLayout_2->addLayout(horizontalLayout, 0, 0);
        scrollArea = new QScrollArea(frameboard);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        scrollArea->setEnabled(true);
        scrollArea->setLineWidth(0);
        scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea->setWidgetResizable(true);
        // setWidget takes ownership and reparents it, so no parent is needed here; as the area is
        // resizable, the geometry set below is later replaced by one that follows the viewport.
        scrollAreaWidgetContents = new QWidget;
        scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        scrollAreaWidgetContents->setGeometry(0, 0, 209, 212);
        scrollArea->setWidget(scrollAreaWidgetContents);
        gridLayout_2->addWidget(scrollArea, 1, 0);
        gridLayout->addWidget(frameboard, 0, 0);
    }
};
