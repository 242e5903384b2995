-- Every coupon keeps its fields.
                            false vazio) x
