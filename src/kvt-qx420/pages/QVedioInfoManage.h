#pragma once

#include "QListedColumnsManage.h"

// The columns of the video table, VedioCount.
class QVedioInfoManage : public QListedColumnsManage
{
public:
    static QManageInterface* GetInstance();

private:
    QVedioInfoManage();
};
