#pragma once

// The seven data-provider operations that the postal-code and addressed-invoices interfaces both
// declare first. Directions (in, in/out, out) are not part of the registration.

#include "soap/Soap.h"

#include <array>

namespace fiscal::services::dataprovider {

using soap::Kind;

// clang-format off
inline const soap::ParamDecl p_AS_ApplyUpdates[] = {
    {"ProviderName", Kind::Text}, {"Delta", Kind::Variant}, {"MaxErrors", Kind::Int}, {"OwnerData", Kind::Variant},
    {"ErrorCount", Kind::Int}};
inline const soap::ParamDecl p_AS_GetRecords[] = {
    {"ProviderName", Kind::Text}, {"Count", Kind::Int}, {"Options", Kind::Int}, {"CommandText", Kind::Text},
    {"Params", Kind::Variant}, {"OwnerData", Kind::Variant}, {"RecsOut", Kind::Int}};
inline const soap::ParamDecl p_AS_DataRequest[] = {{"ProviderName", Kind::Text}, {"Data", Kind::Variant}};
inline const soap::ParamDecl p_AS_GetParams[] = {{"ProviderName", Kind::Text}, {"OwnerData", Kind::Variant}};
inline const soap::ParamDecl p_AS_RowRequest[] = {
    {"ProviderName", Kind::Text}, {"Row", Kind::Variant}, {"RequestType", Kind::Int}, {"OwnerData", Kind::Variant}};
inline const soap::ParamDecl p_AS_Execute[] = {
    {"ProviderName", Kind::Text}, {"CommandText", Kind::Text}, {"Params", Kind::Variant}, {"OwnerData", Kind::Variant}};
// clang-format on

// The seven operations, then the interface's own two.
inline std::array<soap::OperationDecl, 9> operationsWith(const soap::OperationDecl& eighth,
                                                         const soap::OperationDecl& ninth)
{
    return {{
        {"AS_ApplyUpdates", p_AS_ApplyUpdates, nullptr},
        {"AS_GetRecords", p_AS_GetRecords, nullptr},
        {"AS_DataRequest", p_AS_DataRequest, nullptr},
        {"AS_GetProviderNames", {}, nullptr},
        {"AS_GetParams", p_AS_GetParams, nullptr},
        {"AS_RowRequest", p_AS_RowRequest, nullptr},
        {"AS_Execute", p_AS_Execute, nullptr},
        eighth,
        ninth,
    }};
}

} // namespace fiscal::services::dataprovider
