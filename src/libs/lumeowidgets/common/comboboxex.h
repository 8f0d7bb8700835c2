#pragma once

#include "lumeowidgets_global.h"

#include <QColor>
#include <QComboBox>
#include <QList>
#include <QPixmap>

class QListWidget;
class QListWidgetItem;

// Drop-down selector whose whole look is one generated style sheet, rebuilt by every
// setter. Picture rows (addImageItem) switch it for good to a list-widget mode that
// reports rows by index. GUI thread only.
class LUMEOWIDGETS_EXPORT ComboBoxEx : public QComboBox
{
    Q_OBJECT
public:
    ComboBoxEx(QWidget *parent, QString normalArrow, QString downArrow, QString disabledArrow, bool outerStyle,
               bool splitDropDown);
    ~ComboBoxEx() override;

    void setControlStyleSheet();
    void setVerticalScrollBarStyle();
    static QString fromColorToStr(const QColor &color);

    QColor getBgCurrentItemColor() const { return bgCurrentItemColor; }
    void setBgCurrentItemColor(const QColor &c) { bgCurrentItemColor = c; setControlStyleSheet(); }
    QColor getBgHoverItemColor() const { return bgHoverItemColor; }
    void setBgHoverItemColor(const QColor &c) { bgHoverItemColor = c; setControlStyleSheet(); }
    void setBgPressedItemColor(const QColor &c) { bgPressedItemColor = c; setControlStyleSheet(); }
    QColor getBgListViewItemColor() const { return bgListViewItemColor; }
    void setBgListViewItemColor(const QColor &c) { bgListViewItemColor = c; setControlStyleSheet(); }
    QColor getSelectionBgColor() const { return selectionBgColor; }
    void setSelectionBgColor(const QColor &c) { selectionBgColor = c; setControlStyleSheet(); }
    void setBorderNormalColor(const QColor &c) { borderNormalColor = c; setControlStyleSheet(); }
    QColor getBorderHoverColor() const { return borderHoverColor; }
    void setBorderHoverColor(const QColor &c) { borderHoverColor = c; setControlStyleSheet(); }
    void setBorderPressedColor(const QColor &c) { borderPressedColor = c; setControlStyleSheet(); }
    QColor getNormalFontColor() const { return normalFontColor; }
    void setNormalFontColor(const QColor &c) { normalFontColor = c; setControlStyleSheet(); }
    QColor getHoverFontColor() const { return hoverFontColor; }
    void setHoverFontColor(const QColor &c) { hoverFontColor = c; setControlStyleSheet(); }
    QColor getPressedFontColor() const { return pressedFontColor; }
    void setPressedFontColor(const QColor &c) { pressedFontColor = c; setControlStyleSheet(); }
    QColor getDisabledFontColor() const { return disabledFontColor; }
    void setDisabledFontColor(const QColor &c) { disabledFontColor = c; setControlStyleSheet(); }
    QColor getFontColor() const { return fontColor; }
    void setFontColor(const QColor &c) { fontColor = c; setControlStyleSheet(); }

    int getBorderWidth() const { return borderWidth; }
    void setBorderWidth(const int &v) { borderWidth = v; setControlStyleSheet(); }
    int getBorderHoverWidth() const { return borderHoverWidth; }
    void setBorderHoverWidth(const int &v) { borderHoverWidth = v; setControlStyleSheet(); }
    int getBorderPressedWidth() const { return borderPressedWidth; }
    void setBorderPressedWidth(const int &v) { borderPressedWidth = v; setControlStyleSheet(); }
    void setBorderRadius(const int &v) { borderRadius = v; setControlStyleSheet(); }
    int getItemHeight() const { return itemHeight; }
    void setItemHeight(const int &v) { itemHeight = v; setControlStyleSheet(); }
    int getItemWidth() const { return itemWidth; }
    void setItemWidth(const int &v) { itemWidth = v; setControlStyleSheet(); }
    int getListViewWidth() const { return listViewWidth; }
    void setListViewWidth(const int &v) { listViewWidth = v; setControlStyleSheet(); }

    void setIsDrawText(bool on) { isDrawText = on; }
    bool getIsDrawText() const { return isDrawText; }
    void setIsChangeImg(bool on);
    bool getIsChangeImg() const { return isChangeImg; }
    bool isImageItemMode() const { return imageItemMode; }

    void setDefaultPixMap(QPixmap pixmap, int x, int y);
    void setNormalAndDisabledPixMap(QPixmap normal, QPixmap disabled);
    void setComboxEnabled(bool enabled);
    QPixmap getDefaultPixMap() const { return defaultPixMap; }
    QPixmap getCurrentPixMap() const { return currentPixMap; }

    void addImageItem(QString picturePath, QString text);
    // Full text of a picture row; empty for an index that names no row.
    QString getItemText(int index) const;
    // Full text of the last chosen picture row.
    QString getText() const;
    // Hide QComboBox's non-virtual slots of the same names.
    virtual void setCurrentIndex(int index);
    virtual void clear();
    void removeItem(int index);

    QListWidget *getPListWidget() const { return pListWidget; }
    void setPListWidget(QListWidget *list) { pListWidget = list; }
    QList<QListWidgetItem *> getWidgetItemList() const { return widgetItemList; }
    void setWidgetItemList(const QList<QListWidgetItem *> &list) { widgetItemList = list; }

signals:
    void signal_clickedItem(int index);
    void editingFinished(QString str);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onShowContent(QPixmap pixmap, QString text, int index);
    void slot_showTooltip(const QString &strData);

private:
    QString normalSheet(bool split) const;
    void chooseDefaultPixMap();

    QColor bgCurrentItemColor;
    QColor bgHoverItemColor;
    QColor bgPressedItemColor;
    QColor bgListViewItemColor;
    QColor selectionBgColor;
    QColor borderNormalColor;
    QColor borderHoverColor;
    QColor borderPressedColor;
    QColor disabledBorderColor;
    QColor disabledBgColor;
    QColor normalFontColor;
    QColor hoverFontColor;
    QColor pressedFontColor;
    QColor disabledFontColor;
    QColor fontColor;
    int borderWidth = 1;
    int borderHoverWidth = 1;
    int borderPressedWidth = 1;
    int borderRadius = 2;
    int itemHeight = 24;
    int itemWidth = 0;
    int listViewWidth = 0;
    QString normalArrowImage;
    QString downArrowImage;
    QString disabledArrowImage;
    bool outerStyle = false;
    bool splitDropDown = false;
    bool isChangeImg = false;
    bool imageItemMode = false;
    bool isDrawText = false;
    QPixmap defaultPixMap;
    int defaultPixMapX = 0;
    int defaultPixMapY = 0;
    QPixmap normalPixMap;
    QPixmap disabledPixMap;
    QPixmap currentPixMap;
    QString m_currentText;
    QListWidget *pListWidget = nullptr;
    QList<QListWidgetItem *> widgetItemList;
};
