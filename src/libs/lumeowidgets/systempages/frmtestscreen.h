/*
 * Declares a dialog that joins a list of pattern entries and a combo box with three sliders, each
 * paired with a value label. A choice leaves as one of four signals: mode with test number, or the
 * new value of one slider. The methods that preset a pattern or a slider value take a notify flag,
 * so the caller states its wish with each call. Child widgets are held as plain pointers that
 * start as null and are handed out as they are.
 */
#pragma once

#include "lumeowidgets_global.h"

#include <framelessdialog.h>

#include <QList>
#include <QMetaObject>
#include <QString>

class ComboBoxEx;
class QFrame;
class QLabel;
class QToolButton;
class SliderWithTickWidget;

// Self test of the selected device: a test pattern and, where the device supports them,
// brightness, span and speed of the test display. Reports choices through signals only.
class LUMEOWIDGETS_EXPORT FrmTestScreen : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    // One selectable test: a text, a path and the number that identifies it.
    class LUMEOWIDGETS_EXPORT descriptionTest
    {
    public:
        // The strings arrive by value and are moved into the members, so a temporary is not copied
        // again.
        descriptionTest(QString description, QString path, int testNo)
            : m_description(std::move(description)), m_path(std::move(path)), m_testNo(testNo)
        {
        }
        QString description() const { return m_description; }
        QString path() const { return m_path; }
        int testNo() const { return m_testNo; }
        void setDescription(const QString &d) { m_description = d; }
        void setPath(const QString &p) { m_path = p; }
        void setTestNo(int n) { m_testNo = n; }

    private:
        QString m_description;
        QString m_path;
        int m_testNo = 0;
    };

    // Modes of signal_OnCurSelSelfTestItem.
    static constexpr int kModeNormal = 3;
    static constexpr int kModePattern = 6;

    FrmTestScreen(QWidget *parent, QString title);
    ~FrmTestScreen() override;

    void setVisbleWindow(bool visible);
    void setDescriptionTestInfo(bool keepIndex);
    void setSelfTestListReset();
    void setDefaultTest();
    void setDefaultPattern(int mode, int testNo, bool notify);
    void setDefaultLight(int value, bool notify);
    void setDefaultSpan(int value, bool notify);
    void setDefaultSpeed(int value, bool notify);
    void destroy(QObject *object);

    void reTranslateUI() override;

    ComboBoxEx *comboBox() const { return m_combo; }
    QFrame *sliderFrame() const { return m_sliderFrame; }
    SliderWithTickWidget *lightSlider() const { return m_light; }
    SliderWithTickWidget *spanSlider() const { return m_span; }
    SliderWithTickWidget *speedSlider() const { return m_speed; }
    QLabel *lightValue() const { return m_lightValue; }
    QLabel *spanValue() const { return m_spanValue; }
    QLabel *speedValue() const { return m_speedValue; }
    // The const covers the list alone. It holds pointers, so a setter called on an entry changes
    // the dialog's own data.
    const QList<descriptionTest *> &entries() const { return m_entries; }

signals:
    void signal_OnCurSelSelfTestItem(int mode, int testNo);
    void signal_onTestLightChange(int value);
    void signal_onTestSpanChange(int value);
    void signal_onTestSpeedChange(int value);

public slots:
    void on_comboBox_testInfo_currentIndexChanged(const QString &text);
    void slot_lightValueChange(int value);
    void slot_spanValueChange(int value);
    void slot_speedValueChange(int value);
    void on_pushButton_cancel_clicked();
    void on_FrmTestScreen_destroyed();
    void slot_OnDestoryWidget(QObject *object);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    enum class Order { A, B };
    void buildList(Order order);
    void connectCombo();
    // The slot comes as a member pointer taking an int, a signature that the light, span and speed
    // slots share, so one helper can serve all three sliders.
    void setSliderQuietly(SliderWithTickWidget *slider, QLabel *label, int value, bool notify,
                          void (FrmTestScreen::*slot)(int));

    static constexpr int kDefaultIndex = 0;

    // A QList of pointers does not delete what they point to, and the entries are no QObjects, so
    // no parent frees them either. Removing one from the list needs its own delete.
    QList<descriptionTest *> m_entries;
    Order m_order = Order::A;
    ComboBoxEx *m_combo = nullptr;
    // QObject::disconnect accepts this handle and cuts that one link, leaving other connections of
    // the combo box alone.
    QMetaObject::Connection m_comboConnection;
    QFrame *m_sliderFrame = nullptr;
    QLabel *m_typeLabel = nullptr;
    QLabel *m_lightLabel = nullptr;
    QLabel *m_spanLabel = nullptr;
    QLabel *m_speedLabel = nullptr;
    QLabel *m_lightValue = nullptr;
    QLabel *m_spanValue = nullptr;
    QLabel *m_speedValue = nullptr;
    SliderWithTickWidget *m_light = nullptr;
    SliderWithTickWidget *m_span = nullptr;
    SliderWithTickWidget *m_speed = nullptr;
};
