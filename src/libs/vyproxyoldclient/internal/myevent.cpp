#include "myevent.h"

int MyEvent::m_BeginRequestEvent = QEvent::registerEventType(-1);
int MyEvent::m_BroadcastBeginRequestEvent = QEvent::registerEventType(-1);
int MyEvent::m_BroadcastRecvedReplyEvent = QEvent::registerEventType(-1);
int MyEvent::m_NotifyRegisterErrEvent = QEvent::registerEventType(-1);
int MyEvent::m_BeginConnectEquipment = QEvent::registerEventType(-1);
int MyEvent::m_CompleteConnectEquipment = QEvent::registerEventType(-1);
int MyEvent::m_BeginConnectAllController = QEvent::registerEventType(-1);
int MyEvent::m_CompleteConnectAllController = QEvent::registerEventType(-1);
int MyEvent::m_EquipmentChangeEvent = QEvent::registerEventType(-1);
int MyEvent::m_CompleteRequestEvent = QEvent::registerEventType(-1);
