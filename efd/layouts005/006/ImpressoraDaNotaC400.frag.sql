-- Layout 006 takes the coupons of the series alone.
                 )
