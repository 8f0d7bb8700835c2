// The unused components of the centre panel: the copy-scene frame and the spare items.
#include <saveaspresetdata.h>
#include <sparecomponents.h>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <toolbuttonex.h>

namespace {

TEST(CopySceneFrame, EmitsThePositionsOfThePickedBoxesAndWarnsAboutPresetsWithData)
{
    SaveAsPresetData frame;
    EXPECT_EQ(frame.size(), QSize(570, 526));
    EXPECT_EQ(frame.cancelButton()->geometry().x(), 300);
    EXPECT_EQ(frame.applyButton()->geometry().x(), 390);
    EXPECT_EQ(frame.okButton()->geometry().x(), 480);
    frame.setCurrentInfo({3, QStringLiteral("Preset4"), true});
    frame.setSceneList({{3, QStringLiteral("Preset4"), true}, {5, QStringLiteral("Preset6"), true},
                        {8, QStringLiteral("Preset9"), false}});
    ASSERT_EQ(frame.boxes().size(), 3);
    EXPECT_FALSE(frame.boxes().at(0)->isEnabled()) << "the current preset cannot be picked";
    EXPECT_EQ(frame.form()->label_SceneName->text(), QStringLiteral("Preset4"));
    QSignalSpy picked(&frame, &SaveAsPresetData::signal_applyDataToScene);
    frame.boxes().at(2)->click();
    EXPECT_TRUE(frame.form()->label_SceneListTip->isHidden());
    frame.boxes().at(1)->click();
    EXPECT_FALSE(frame.form()->label_SceneListTip->isHidden());
    frame.applyButton()->click();
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).value<QList<qint32>>(), (QList<qint32>{1, 2}));
    frame.cancelButton()->click();
    EXPECT_EQ(picked.count(), 1);
    frame.setSceneList({});
    frame.okButton()->click();
    ASSERT_EQ(picked.count(), 2);
    EXPECT_TRUE(picked.at(1).at(0).value<QList<qint32>>().isEmpty());
}

TEST(SpareComponents, TheRectangleFrameKeepsOrCutsItsRectanglesAtTheLine)
{
    IWidget widget;
    QColor colour(Qt::red);
    QVector<QRectF> rects{QRectF(0, 0, 20, 5), QRectF(3, 0, 20, 30)};
    widget.updateUiColor(colour, rects, 0);
    EXPECT_EQ(widget.rects(), rects);
    widget.updateUiColor(colour, rects, 10);
    EXPECT_EQ(widget.rects(), (QVector<QRectF>{QRectF(3, 0, 20, 20)}));
    widget.resize(40, 40);
    QImage empty(40, 40, QImage::Format_ARGB32);
    IWidget grey;
    grey.resize(40, 40);
    grey.render(&empty);
    EXPECT_EQ(QColor(empty.pixel(20, 20)), QColor(Qt::gray));
    QImage painted(40, 40, QImage::Format_ARGB32);
    painted.fill(Qt::white);
    widget.render(&painted);
    EXPECT_EQ(QColor(painted.pixel(10, 10)), QColor(Qt::red));
    EXPECT_NE(QColor(painted.pixel(1, 25)), QColor(Qt::red)) << "outside the kept rectangle";
}

TEST(SpareComponents, TheSceneButtonClicksOnEveryLeftReleaseAfterAPress)
{
    QGraphicsScene scene;
    auto *button = new GraphicsButtonItem;
    scene.addItem(button);
    button->setWidth(40);
    button->setHeight(20);
    EXPECT_EQ(button->boundingRect(), QRectF(0, 0, 40, 20));
    QSignalSpy clicked(button, &GraphicsButtonItem::clicked);
    auto send = [&](QEvent::Type type, Qt::MouseButton b) {
        QGraphicsSceneMouseEvent e(type);
        e.setButton(b);
        e.setScenePos(QPointF(5, 5));
        scene.sendEvent(button, &e);
    };
    send(QEvent::GraphicsSceneMousePress, Qt::RightButton);
    send(QEvent::GraphicsSceneMouseRelease, Qt::RightButton);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(button->state(), GraphicsButtonItem::Normal);
    send(QEvent::GraphicsSceneMousePress, Qt::LeftButton);
    EXPECT_EQ(button->state(), GraphicsButtonItem::Pressed);
    send(QEvent::GraphicsSceneMouseRelease, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(button->state(), GraphicsButtonItem::Normal) << "released away from a hover";
}

} // namespace
