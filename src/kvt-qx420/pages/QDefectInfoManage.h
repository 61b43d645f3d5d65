#pragma once

#include "QListedColumnsManage.h"

// The columns of the defect table, DefectInfo.
class QDefectInfoManage : public QListedColumnsManage
{
public:
    static QManageInterface* GetInstance();

private:
    QDefectInfoManage();
};
