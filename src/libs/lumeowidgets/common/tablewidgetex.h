/*
 * Keeps the look of a tab widget in colour and size fields whose setters rebuild the style sheet
 * at once, so changing several of them restyles the widget several times. The scroll area and
 * moved button flags are different: they are only stored, and are read later by addTab and by
 * painting.
 */
#pragma once

#include "lumeowidgets_global.h"

#include <QColor>
#include <QTabWidget>

class QScrollArea;
class QToolButton;
class QVBoxLayout;

// Tab widget of the dark look with optional closable tabs and an add button. It only
// reports add and close requests; its owner adds and removes the pages.
class LUMEOWIDGETS_EXPORT TableWidgetEx : public QTabWidget
{
    Q_OBJECT
public:
    // TableWidget_AddTab is the type that gets the add button and closable tabs.
    enum TableWidgetType : int { TableWidget_Normal = 0, TableWidget_AddTab = 1 };

    TableWidgetEx(QWidget *parent, TableWidgetType type, QString title);
    ~TableWidgetEx() override;

    void initStyle();
    void setTableWidgetStyle();
    void setIsLoadCornerWidget(bool load);
    void initCornerWidget(TableWidgetType type);
    void setIsShowAddButton(bool show);

    // Hides QTabWidget::addTab; wraps the page in a scroll area when asked.
    int addTab(QWidget *page, const QString &label);
    // Adds an empty page but, unlike addTable, neither selects it nor advances index().
    int customAddTab(const QString &label);
    void addTable(bool first);

    // The number last used by addTable, from which the next label is made; it is not a tab
    // position.
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    QString titleText() const { return m_titleText; }
    void setTitleText(const QString &text) { m_titleText = text; }
    bool bMovedCornerButton() const { return m_bMovedCornerButton; }
    void setBMovedCornerButton(bool on) { m_bMovedCornerButton = on; }
    bool bNeedScrollBar() const { return m_bNeedScrollBar; }
    // Affects only pages added afterwards; tabs already there keep their form.
    void setBNeedScrollBar(bool on) { m_bNeedScrollBar = on; }
    // Null until a page is added with the scroll bar flag on, unless set by hand; then the layout
    // of the last such page.
    QVBoxLayout *mainLayout() const { return m_mainLayout; }
    void setMainLayout(QVBoxLayout *layout) { m_mainLayout = layout; }
    // Null as long as no corner widget has been loaded, as with TableWidget_Normal.
    QToolButton *addButton() const { return m_addButton; }

    QColor tabWorkSpaceColor() const { return m_tabWorkSpaceColor; }
    void setTabWorkSpaceColor(const QColor &c) { m_tabWorkSpaceColor = c; setTableWidgetStyle(); }
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &c) { m_fontColor = c; setTableWidgetStyle(); }
    QColor fontHoverColor() const { return m_fontHoverColor; }
    void setFontHoverColor(const QColor &c) { m_fontHoverColor = c; setTableWidgetStyle(); }
    QColor fontPressedColor() const { return m_fontPressedColor; }
    void setFontPressedColor(const QColor &c) { m_fontPressedColor = c; setTableWidgetStyle(); }
    QColor tabNomalColor() const { return m_tabNomalColor; }
    void setTabNomalColor(const QColor &c) { m_tabNomalColor = c; setTableWidgetStyle(); }
    QColor tabHoverColor() const { return m_tabHoverColor; }
    void setTabHoverColor(const QColor &c) { m_tabHoverColor = c; setTableWidgetStyle(); }
    QColor tabSelectedColor() const { return m_tabSelectedColor; }
    void setTabSelectedColor(const QColor &c) { m_tabSelectedColor = c; setTableWidgetStyle(); }
    int tabPanelWidth() const { return m_tabPanelWidth; }
    void setTabPanelWidth(int v) { m_tabPanelWidth = v; setTableWidgetStyle(); }
    int tabPanelHeight() const { return m_tabPanelHeight; }
    void setTabPanelHeight(int v) { m_tabPanelHeight = v; setTableWidgetStyle(); }
    int leftMargin() const { return m_leftMargin; }
    void setLeftMargin(int v) { m_leftMargin = v; setTableWidgetStyle(); }
    int topMargin() const { return m_topMargin; }
    void setTopMargin(int v) { m_topMargin = v; setTableWidgetStyle(); }

    static QString fromColorToStr(const QColor &color);

signals:
    // Carries index() at the time of the click; no page has been added yet.
    void notifyAddTable(int index);
    // Carries the position of the tab whose close button was clicked; the tab is still there.
    void signals_removeTable(int index);

public slots:
    void on_addTable();
    void on_removeTable(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void on_rangeChanged(int min, int max);

private:
    void setScrollStyle();

    int m_index = 0;
    QString m_titleText;
    QColor m_tabWorkSpaceColor;
    QColor m_fontColor;
    QColor m_fontHoverColor;
    QColor m_fontPressedColor;
    QColor m_tabNomalColor;
    QColor m_tabHoverColor;
    QColor m_tabSelectedColor;
    int m_tabPanelWidth = 100;
    int m_tabPanelHeight = 30;
    int m_leftMargin = 1;
    int m_topMargin = 0;
    QToolButton *m_addButton = nullptr;
    // When set, painting moves the add button to just behind the last tab, as long as it fits
    // there.
    bool m_bMovedCornerButton = false;
    bool m_bNeedScrollBar = false;
    // Scroll area of the page wrapped last; setScrollStyle and on_rangeChanged work on this one.
    QScrollArea *m_scrollArea = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
};
