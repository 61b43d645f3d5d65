#pragma once

#include "QManageInterface.h"

// The columns of the defect table, DefectInfo.
class QDefectInfoManage : public QManageInterface
{
public:
    static QManageInterface* GetInstance();

    QString GetHeaderTitle(int nColumn) const override;
    QString GetColumnName(int nColumn) const override;

private:
    QDefectInfoManage();
};
