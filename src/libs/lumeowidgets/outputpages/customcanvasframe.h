#pragma once

#include "lumeowidgets_global.h"
#include "outputresolutionmodel.h"

#include <inputsourcetype.h>
#include <outputinfo.h>

#include <QFrame>
#include <QList>
#include <QMetaType>
#include <QSize>

#include <array>

class QAction;
class QMenu;
class QPushButton;

// Input canvas menu: four single DVI inputs (0) or two dual DVI inputs (1).
enum em_InputModel : int { INPUT_MODEL_SINGLE = 0, INPUT_MODEL_DUAL = 1 };
// Which kind of page the canvas serves: 0 output canvas, 1 input canvas.
enum em_OutputOrInput : int { CANVAS_OUTPUT = 0, CANVAS_INPUT = 1 };
enum em_InputCombineType : int { INPUT_COMBINE_NONE = 0 };

// Draws a mosaic of screens as outlined rectangles scaled to fit the owning page, each
// with its label and number. On an input canvas of newer devices each screen also gets
// a button whose menu picks the DVI input shown on it. The canvas never owns the
// screens it draws. GUI thread only.
class LUMEOWIDGETS_EXPORT CustomCanvasFrame : public QFrame
{
    Q_OBJECT
public:
    // What a menu action carries: one DVI input of the device.
    struct Identification
    {
        EInputSourceType type = EInputSourceType(0);
        int number = 0;
        int groupNo = 0;
        QString name;
    };

    explicit CustomCanvasFrame(QWidget *parent = nullptr);
    ~CustomCanvasFrame() override;

    void setScale(double scale) { m_scale = scale; }
    double getScale() const { return m_scale; }
    double ChangeScale(double value) const { return value; }

    void setScreenInfoList(const QList<ScreenInfo *> &list);
    QList<ScreenInfo *> screenInfoList() const { return m_screenInfoList; }
    void setInputInfoList(QList<StateModel::OutputInfo> list) { m_lstInputInfo = list; }

    void setOutputModel(em_OutputModel model) { m_outputModel = model; }
    void setInputModel(em_InputModel model) { m_inputModel = model; }
    void setOutputOrInput(const em_OutputOrInput &kind) { m_outputOrInput = kind; }
    em_OutputOrInput getOutputOrInput() const { return m_outputOrInput; }
    void setInputCombineType(const em_InputCombineType &type) { m_inputCombineType = type; }
    void setIsMixInputCombine(bool mix) { m_isMixInputCombine = mix; }
    void setCurMaxResolution(QSize size) { m_curMaxResolution = size; }
    QSize curMaxResolution() const { return m_curMaxResolution; }
    void setIsMainUsed(bool used) { m_isMainUsed = used; }
    bool isMainUsed() const { return m_isMainUsed; }
    void setRow(int value) { m_row = value; }
    int row() const { return m_row; }
    void setColumn(int value) { m_column = value; }
    int column() const { return m_column; }

    // Rebuilds the DVI menu from the selected device's inputs.
    void setMenu();

    QPushButton *selectButton(int index) const;
    QMenu *selectionMenu() const { return m_menu; }

    int areaWidth = 0;
    int areaHeight = 0;

public slots:
    void slot_SelectBtn();
    void slot_SelectDVI(bool select);

signals:
    void signal_setDVIInfoList(QList<StateModel::OutputInfo> m_lstInputInfo);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintOutput(class QPainter &painter);
    void paintInput(class QPainter &painter);

    bool m_isMainUsed = false;
    int m_row = 1;
    int m_column = 1;
    double m_scale = 1.0;
    QSize m_curMaxResolution;
    std::array<QPushButton *, 4> m_buttons{};
    QMenu *m_menu = nullptr;
    std::array<QAction *, 4> m_actions{};
    em_OutputModel m_outputModel = em_OutputModel(0);
    em_InputModel m_inputModel = INPUT_MODEL_SINGLE;
    QList<ScreenInfo *> m_screenInfoList;
    em_OutputOrInput m_outputOrInput = CANVAS_OUTPUT;
    QList<StateModel::OutputInfo> m_lstInputInfo;
    em_InputCombineType m_inputCombineType = INPUT_COMBINE_NONE;
    bool m_isMixInputCombine = false;
    int m_selectIndex = 1;
};

Q_DECLARE_METATYPE(CustomCanvasFrame::Identification)
