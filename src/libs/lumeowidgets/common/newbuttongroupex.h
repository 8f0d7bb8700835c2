/*
 * Declares the group together with the state its paging needs: the scroll position, the cached
 * limits and the recorded content width. Content goes in through one of two calls, one for the
 * scrolling form and one for the fixed-size form, and user actions come back out as signals.
 */
#pragma once

#include "lumeowidgets_global.h"

#include <QFrame>

class QLabel;
class QToolButton;
class ToolButtonEx;
class Ui_NewButtonGroupEx;

// The visible body of a floating button box: one content widget in a horizontally
// scrolling area paged by 64 px from two end buttons, a title underneath, and optional
// add and add-row buttons. Or, without scrolling, a content widget it takes the size of.
class LUMEOWIDGETS_EXPORT NewButtonGroupEx : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kScrollStep = 64;

    explicit NewButtonGroupEx(QWidget *parent = nullptr);
    ~NewButtonGroupEx() override;

    void setTitleName(QString name);
    void addWidget(QWidget *content);
    void addWidgetTrangle(QWidget *content);
    void setScrollBtnIsVisble(bool visible);
    void setAddBtnVisible(bool visible);
    void setAddRowCabincateBtnVisible(bool visible);
    void setAddButtonToolTip(QString tip);
    void setAddRowCabincateBtnToolTip(QString tip);
    int getScrollAreaWidth() const;
    bool isWidthBigThanScrollWidth() const;
    // The create methods are run by the constructor, and the setters use their buttons without
    // creating them. Each call makes new widgets and overwrites the stored pointers, so they are
    // meant to run once.
    void createScrollBtn();
    void createAddCabnicateBtn();
    void createAddRowCabnicateBtn();
    void initStyle() {}

    // The accessors from here on hand out pointers the group keeps owning; they end with it.
    Ui_NewButtonGroupEx *form() const { return ui; }
    QToolButton *leftScrollButton() const { return m_leftButton; }
    QToolButton *rightScrollButton() const { return m_rightButton; }
    QLabel *leftPlaceholder() const { return m_leftPlaceholder; }
    QLabel *rightPlaceholder() const { return m_rightPlaceholder; }
    ToolButtonEx *addButton() const { return m_addButton; }
    QToolButton *addRowButton() const { return m_addRowButton; }
    int scrollPosition() const { return m_scrollPosition; }

signals:
    // Sent after a paging or add click, and only while the content is wider than the scroll area.
    void notifyShpeWidgetHide();
    void signal_addCabinetsClicked(bool checked);
    void signal_addRowCabinetsClicked();

private slots:
    void on_rightClicked();
    void on_leftClicked();
    void on_getScrollerRange(int min, int max);
    void on_addCabnicate();
    void slot_addRowCabnicate();

private:
    void showScrollEnds();

    // Owned, and deleted in the destructor.
    Ui_NewButtonGroupEx *ui;
    QToolButton *m_leftButton = nullptr;
    QToolButton *m_rightButton = nullptr;
    QLabel *m_leftPlaceholder = nullptr;
    QLabel *m_rightPlaceholder = nullptr;
    ToolButtonEx *m_addButton = nullptr;
    QToolButton *m_addRowButton = nullptr;
    int m_scrollStep = kScrollStep;
    // The position last asked for by paging; the clicks add to it or subtract from it.
    int m_scrollPosition = 0;
    int m_scrollMaximum = 0;
    int m_scrollMinimum = 0;
    // Width of the content at the time it was added.
    int m_contentWidth = 0;
};
