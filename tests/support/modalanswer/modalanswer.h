#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

namespace LumeoTest {

// What to do with one modal widget: returns true once it acted (a button was found and
// pressed, a key sent). Returning false keeps waiting for the widget to be ready.
struct ModalAction
{
    std::function<bool(QWidget *modal)> act;
    QString description;

    // Clicks the visible, enabled QAbstractButton whose text is exactly `text`.
    static ModalAction click(const QString &text);
    // Clicks the visible, enabled QAbstractButton with this object name.
    static ModalAction clickNamed(const QString &objectName);
    // Sends a key press and release to the modal widget (e.g. Qt::Key_Escape).
    static ModalAction key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Only records what the modal shows and leaves it open.
    static ModalAction look();
};

// Answers the modal widgets that appear while it lives, one action each, in order.
// Construct it on the test's stack before the call that blocks in exec(); its timer
// runs inside the modal's own event loop. What each answered modal showed (window
// title, class name, every visible label and button text) is recorded for checks.
//
//     LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click("OK"));
//     int result = CustomMegBox::informationMessageBox(nullptr, "Tip", "Done", "OK");
//     EXPECT_TRUE(answer.allAnswered());
//     EXPECT_TRUE(answer.texts(0).contains("Done"));
class ModalAnswer : public QObject
{
    Q_OBJECT
public:
    // How long each action waits for its modal widget; tests may pass less.
    static constexpr int kDefaultTimeoutMs = 10000;
    static constexpr int kPollMs = 10;

    explicit ModalAnswer(ModalAction action, int timeoutMs = kDefaultTimeoutMs);
    explicit ModalAnswer(QList<ModalAction> actions, int timeoutMs = kDefaultTimeoutMs);
    ~ModalAnswer() override;

    bool allAnswered() const { return m_next == m_actions.size(); }
    int answeredCount() const { return m_next; }
    bool timedOut() const { return m_timedOut; }
    // What modal `i` showed when it was answered.
    QString windowTitle(int i) const { return m_titles.value(i); }
    QString className(int i) const { return m_classNames.value(i); }
    QStringList texts(int i) const { return m_texts.value(i); }

private:
    void poll();

    QList<ModalAction> m_actions;
    int m_next = 0;
    int m_timeoutMs;
    qint64 m_waitStartedMs = 0;
    bool m_timedOut = false;
    QTimer m_timer;
    QPointer<QWidget> m_lastModal;
    QList<QString> m_titles;
    QList<QString> m_classNames;
    QList<QStringList> m_texts;
};

} // namespace LumeoTest
