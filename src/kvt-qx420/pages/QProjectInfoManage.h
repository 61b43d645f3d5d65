#pragma once

#include "QListedColumnsManage.h"

// The columns of the project table, ProjectDetail.
class QProjectInfoManage : public QListedColumnsManage
{
public:
    static QManageInterface* GetInstance();

private:
    QProjectInfoManage();
};
