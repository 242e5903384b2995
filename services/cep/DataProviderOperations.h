#pragma once

// The seven data-provider operations that the postal-code and addressed-invoices interfaces both
// declare first, with their parameters' directions (the registration itself records none).

#include "soap/Soap.h"

#include <array>

namespace fiscal::services::dataprovider {

using soap::Kind;

// clang-format off
constexpr auto InOut = soap::Direction::InOut;
constexpr auto Out = soap::Direction::Out;
inline constexpr soap::ParamDecl p_AS_ApplyUpdates[] = {
    {"ProviderName", Kind::Text}, {"Delta", Kind::Variant}, {"MaxErrors", Kind::Int},
    {"OwnerData", Kind::Variant, nullptr, InOut}, {"ErrorCount", Kind::Int, nullptr, Out}};
inline constexpr soap::ParamDecl p_AS_GetRecords[] = {
    {"ProviderName", Kind::Text}, {"Count", Kind::Int}, {"Options", Kind::Int}, {"CommandText", Kind::Text},
    {"Params", Kind::Variant, nullptr, InOut}, {"OwnerData", Kind::Variant, nullptr, InOut},
    {"RecsOut", Kind::Int, nullptr, Out}};
inline constexpr soap::ParamDecl p_AS_DataRequest[] = {{"ProviderName", Kind::Text}, {"Data", Kind::Variant}};
inline constexpr soap::ParamDecl p_AS_GetParams[] = {
    {"ProviderName", Kind::Text}, {"OwnerData", Kind::Variant, nullptr, InOut}};
inline constexpr soap::ParamDecl p_AS_RowRequest[] = {
    {"ProviderName", Kind::Text}, {"Row", Kind::Variant}, {"RequestType", Kind::Int},
    {"OwnerData", Kind::Variant, nullptr, InOut}};
inline constexpr soap::ParamDecl p_AS_Execute[] = {
    {"ProviderName", Kind::Text}, {"CommandText", Kind::Text}, {"Params", Kind::Variant, nullptr, InOut},
    {"OwnerData", Kind::Variant, nullptr, InOut}};
// clang-format on

// The seven operations, then the interface's own two. Constant, so that the interface's table is
// complete before anything of the library runs.
constexpr std::array<soap::OperationDecl, 9> operationsWith(const soap::OperationDecl& eighth,
                                                            const soap::OperationDecl& ninth)
{
    return {{
        {"AS_ApplyUpdates", p_AS_ApplyUpdates, nullptr, Kind::Variant},
        {"AS_GetRecords", p_AS_GetRecords, nullptr, Kind::Variant},
        {"AS_DataRequest", p_AS_DataRequest, nullptr, Kind::Variant},
        {"AS_GetProviderNames", {}, nullptr, Kind::Variant},
        {"AS_GetParams", p_AS_GetParams, nullptr, Kind::Variant},
        {"AS_RowRequest", p_AS_RowRequest, nullptr, Kind::Variant},
        {"AS_Execute", p_AS_Execute, nullptr}, // no result
        eighth,
        ninth,
    }};
}

} // namespace fiscal::services::dataprovider
