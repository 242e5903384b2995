   and h.efd_gia = 1
   and h.dief = 0
