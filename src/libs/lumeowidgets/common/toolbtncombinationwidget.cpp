/*
 * Builds a row of buttons and turns each button's click into a signal that carries its position.
 * Buttons go in front of a trailing stretch, and from the second one on each comes with a
 * separator on its left, so separator i - 1 belongs to button i. The pressed look is only read
 * here; a listener to the index signal has to change the selection.
 */
#include "toolbtncombinationwidget.h"

#include <QVariant>

#include "toolbuttoncombine.h"

#include <QHBoxLayout>
#include <QLabel>

ToolBtnCombinationWidget::ToolBtnCombinationWidget(QWidget *parent)
    : CLanguageTranslateFrame(parent)
{
    buildUI();
}

void ToolBtnCombinationWidget::buildUI()
{
    m_rowLayout = new QHBoxLayout(this);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->setSpacing(30);
    m_rowLayout->addStretch();
}

void ToolBtnCombinationWidget::addWidget(ToolButtonCombine *button)
{
    if (!m_buttons.isEmpty()) {
        auto *separator = new QLabel(this);
        separator->setFixedSize(1, m_separatorHeight);
        separator->setProperty("isLumeo", true);
        separator->setProperty("isLineSplit", true);
        auto *pair = new QHBoxLayout;
        pair->setContentsMargins(0, 0, 0, 0);
        pair->setSpacing(30);
        pair->addWidget(separator);
        pair->addWidget(button);
        // count() - 1 is the slot just before the last item, a stretch, so buttons keep their call
        // order and stay to its left.
        m_rowLayout->insertLayout(m_rowLayout->count() - 1, pair);
        m_separators.append(separator);
    } else {
        m_rowLayout->insertWidget(m_rowLayout->count() - 1, button);
    }
    m_buttons.append(button);
    connect(button, &QToolButton::clicked, this, &ToolBtnCombinationWidget::slot_btnClicked);
}

void ToolBtnCombinationWidget::addEndStretch()
{
    m_rowLayout->addStretch();
}

void ToolBtnCombinationWidget::slot_btnClicked()
{
    // A sender that is not in the list gives -1, and then no signal goes out.
    const int index = m_buttons.indexOf(qobject_cast<ToolButtonCombine *>(sender()));
    if (index >= 0)
        emit signal_btnIndexClicked(index);
}

void ToolBtnCombinationWidget::setToolBtnEnable(int index, bool disabled)
{
    if (index < 0 || index >= m_buttons.size() || !m_buttons.at(index))
        return;
    ToolButtonCombine *button = m_buttons.at(index);
    if (button->isHidden())
        return;
    button->setIsDisable(disabled);
}

void ToolBtnCombinationWidget::setToolBtnVisiable(int index, bool visible)
{
    if (index < 0 || index >= m_buttons.size() || !m_buttons.at(index))
        return;
    ToolButtonCombine *button = m_buttons.at(index);
    // isHidden() is the button's own flag, so the test also works before the window is shown, when
    // isVisible() would still be false.
    if (button->isHidden() == !visible)
        return;
    button->setVisible(visible);
    if (index > 0 && index - 1 < m_separators.size())
        m_separators.at(index - 1)->setVisible(visible);
    if (visible || m_buttons.size() < 2 || !button->isPressedLook())
        return;
    // Only hiding the current tab moves the selection, to the first tab still shown.
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons.at(i) && !m_buttons.at(i)->isHidden()) {
            emit signal_btnIndexClicked(i);
            return;
        }
    }
}
