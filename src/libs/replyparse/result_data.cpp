#include "result_data.h"

#include "prasedatamanager.h"

#include <QDebug>

namespace ReplyParse {

result_data::result_data(QObject *parent)
    : QObject(parent)
{}

result_data::~result_data()
{
    qDebug() << "result_data::~result_data()";
    PraseDataManager::releaseResource(this);
}

} // namespace ReplyParse
