#pragma once

#include "clanguagetranslateframe.h"

#include <QVector>

class QHBoxLayout;
class QLabel;
class ToolButtonCombine;

// A row of tab buttons with thin separators between neighbours; reports the clicked
// button by index. The owner chooses which button looks pressed.
class LUMEOWIDGETS_EXPORT ToolBtnCombinationWidget : public CLanguageTranslateFrame
{
    Q_OBJECT
public:
    explicit ToolBtnCombinationWidget(QWidget *parent = nullptr);

    void buildUI();
    void addWidget(ToolButtonCombine *button);
    void addEndStretch();
    QVector<ToolButtonCombine *> getToolButtonCombineLs() const { return m_buttons; }
    QVector<QLabel *> separators() const { return m_separators; }
    // Note the sense: true disables the button.
    void setToolBtnEnable(int index, bool disabled);
    void setToolBtnVisiable(int index, bool visible);

signals:
    void signal_btnIndexClicked(int index);

private slots:
    void slot_btnClicked();

private:
    QHBoxLayout *m_rowLayout = nullptr;
    QVector<ToolButtonCombine *> m_buttons;
    QVector<QLabel *> m_separators;
    int m_separatorHeight = 20;
};
