#pragma once

#include <graphicsscene.h>
#include <windowitem.h>
#include <windowitemmanager.h>
#include <windowmodel.h>

#include <QList>
#include <QPointer>

#include <algorithm>
#include <stdexcept>

// A window of a canvas as a test holds it across a wait. A read-back (a sync, or a window
// write whose answer came after its deadline) builds the canvas's window items anew, so
// the window is found again at each use: its item while the canvas lists that, else the
// listed item of the same kind (a window or a clone of one) and record (window number and
// devices); else the item if it still lives (one taken off the canvas, kept by the undo
// stack), or null.
class HeldWindow
{
public:
    HeldWindow(WindowItem *item = nullptr) { hold(item); }
    HeldWindow &operator=(WindowItem *item)
    {
        hold(item);
        return *this;
    }

    WindowItem *get() const
    {
        if (!m_canvas)
            return m_item;
        const auto listed = m_canvas->getItemListByType(m_kind);
        if (m_item && std::find(listed.begin(), listed.end(), m_item.data()) != listed.end()) {
            // The record may change with the window (a renumbering): it is taken anew.
            hold(m_item);
            return m_item;
        }
        for (Programming::IGraphicsItem *each : listed) {
            auto *window = dynamic_cast<WindowItem *>(each);
            if (window && numberOf(window) == m_number && window->windowModel()->getDeviceBaseList() == m_devices) {
                m_item = window;
                return window;
            }
        }
        return m_item;
    }
    operator WindowItem *() const { return get(); }
    WindowItem *operator->() const
    {
        WindowItem *window = get();
        if (!window)
            throw std::runtime_error("the held window is drawn no more");
        return window;
    }

private:
    static int numberOf(WindowItem *window) { return window->windowModel()->getStitchWindowInfo()->getWindowNum(); }
    void hold(WindowItem *item) const
    {
        m_item = item;
        if (!item) {
            m_canvas = nullptr;
            return;
        }
        if (auto *scene = dynamic_cast<GraphicsScene *>(item->scene()))
            m_canvas = scene->getWindowItemManger();
        if (m_canvas)
            for (const int kind : {WindowItemManager::kWindowKind, WindowItemManager::kCopyCloneKind,
                                   WindowItemManager::kMirrorCloneKind}) {
                const auto listed = m_canvas->getItemListByType(kind);
                if (std::find(listed.begin(), listed.end(), item) != listed.end())
                    m_kind = kind;
            }
        m_number = numberOf(item);
        m_devices = item->windowModel()->getDeviceBaseList();
    }

    mutable QPointer<WindowItem> m_item;
    mutable QPointer<WindowItemManager> m_canvas;
    mutable int m_kind = WindowItemManager::kWindowKind;
    mutable int m_number = -1;
    mutable QList<StateModel::DeviceBaseInfo> m_devices;
};
