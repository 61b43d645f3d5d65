#include "QPageChild.h"

#include <QDebug>

QPageChild::QPageChild(QWidget* parent)
    : QWidget(parent)
{
}

int QPageChild::type()
{
    qDebug() << "QPageChild:-1";
    return -1;
}

void QPageChild::updatePage()
{
}

bool QPageChild::SubmitChanges()
{
    return true;
}

void QPageChild::ClearTable()
{
}

void QPageChild::OnRetranslate()
{
}
