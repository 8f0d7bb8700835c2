/*
 * Answers modal widgets from a repeating timer, which keeps firing while the test is blocked in
 * exec(). A poll takes the application's active modal widget and hands it to the action at m_next;
 * once that returns true, what the widget showed is stored and m_next moves on. Both happen in the
 * same step, so entry i of the recorded lists belongs to action i.
 */
#include "modalanswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTest>
#include <QWidget>

namespace LumeoTest {

namespace {

QAbstractButton *findButton(QWidget *modal, const std::function<bool(QAbstractButton *)> &match)
{
    const auto buttons = modal->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons)
        if (button->isVisible() && button->isEnabled() && match(button))
            return button;
    return nullptr;
}

QStringList shownTexts(QWidget *modal)
{
    QStringList texts;
    for (QLabel *label : modal->findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty())
            texts << label->text();
    for (QAbstractButton *button : modal->findChildren<QAbstractButton *>())
        if (button->isVisible() && !button->text().isEmpty())
            texts << button->text();
    return texts;
}

} // namespace

ModalAction ModalAction::click(const QString &text)
{
    return {[text](QWidget *modal) {
                // The comparison includes the mnemonic mark: a button set up as "&OK" does not
                // match "OK".
                QAbstractButton *button = findButton(modal, [&](QAbstractButton *b) { return b->text() == text; });
                if (!button)
                    return false;
                button->click();
                return true;
            },
            QStringLiteral("click \"%1\"").arg(text)};
}

ModalAction ModalAction::clickNamed(const QString &objectName)
{
    return {[objectName](QWidget *modal) {
                QAbstractButton *button =
                    findButton(modal, [&](QAbstractButton *b) { return b->objectName() == objectName; });
                if (!button)
                    return false;
                button->click();
                return true;
            },
            QStringLiteral("click #%1").arg(objectName)};
}

ModalAction ModalAction::key(int key, Qt::KeyboardModifiers modifiers)
{
    return {[key, modifiers](QWidget *modal) {
                // The key goes to the child that has the focus, as typing would; a modal without
                // one gets it itself.
                QWidget *target = modal->focusWidget() ? modal->focusWidget() : modal;
                QTest::keyClick(target, Qt::Key(key), modifiers);
                return true;
            },
            QStringLiteral("key %1").arg(key)};
}

// This uses up the modal's turn: a click queued after it waits for another widget, not for the one
// looked at.
ModalAction ModalAction::look()
{
    return {[](QWidget *) { return true; }, QStringLiteral("look")};
}

ModalAnswer::ModalAnswer(ModalAction action, int timeoutMs)
    : ModalAnswer(QList<ModalAction>{std::move(action)}, timeoutMs)
{
}

ModalAnswer::ModalAnswer(QList<ModalAction> actions, int timeoutMs)
    : m_actions(std::move(actions))
    , m_timeoutMs(timeoutMs)
{
    // The first wait counts from construction, so time spent before the modal opens is part of it.
    m_waitStartedMs = QDateTime::currentMSecsSinceEpoch();
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswer::poll);
    m_timer.start(kPollMs);
}

ModalAnswer::~ModalAnswer() = default;

void ModalAnswer::poll()
{
    if (m_next >= m_actions.size()) {
        m_timer.stop();
        return;
    }
    if (QDateTime::currentMSecsSinceEpoch() - m_waitStartedMs > m_timeoutMs) {
        // Give up: close the modal so a blocked exec() cannot hang the test.
        m_timedOut = true;
        m_timer.stop();
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
        return;
    }
    QWidget *modal = QApplication::activeModalWidget();
    // m_lastModal turns null when its widget is destroyed, so a new modal at the same address
    // still gets its answer.
    if (!modal || !modal->isVisible() || modal == m_lastModal)
        return;
    // Read before acting, because the action may close and delete the modal.
    const QString title = modal->windowTitle();
    const QString className = QString::fromLatin1(modal->metaObject()->className());
    const QStringList texts = shownTexts(modal);
    const QPointer<QWidget> guard(modal);
    // On false neither m_next nor the start of the wait changes, so the next poll tries again
    // within the same time limit.
    if (!m_actions.at(m_next).act(modal))
        return;
    m_titles << title;
    m_classNames << className;
    m_texts << texts;
    // A widget that stays open after its action (look) is not answered twice.
    m_lastModal = guard;
    ++m_next;
    // The next action gets the full time: two actions at 10000 ms may wait about 20 seconds
    // together.
    m_waitStartedMs = QDateTime::currentMSecsSinceEpoch();
}

} // namespace LumeoTest
