/*
 * Holds the one explicit instantiation that the header's extern template relies on.
 */
#include "meta/gifts/gift_data.h"

#include "core/storage/data_model_io.h"

template class core::TypedDataModel<meta::Gift::Data>;
